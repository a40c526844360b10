#pragma once
// The cycling family's connection to the cycling room server: one persistent scene object named
// "CCClient", made by the hall (CCInitControl) and kept across the hall, the loading scene and
// the race, that keeps the connection on port 25023 up (RoomClientBase), keeps the hall's room
// list and the member list of the user's room and race, and raises the flags of the hall, the
// create form and the room view (each through its Instance; an effect aimed at a screen that is
// not there is dropped) and the race's clock and end flags (CCRaceFlags). It ends (DISCONNECT,
// threads joined) when the object is destroyed and when the application quits.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/InstanceSlot.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "games/rooms/common/RoomClientBase.h"
#include "games/rooms/cycling/CCClientData.h"
#include "games/rooms/cycling/CCMessages.h"

namespace cyclingrooms {

class CCClient : public rooms::RoomClientBase<CCServerMessage> {
public:
    static constexpr const char* kObjectName = "CCClient";
    static constexpr const char* kTemplate = "CCClient";
    static constexpr std::int32_t kPort = 25023;

    static inline engine::InstanceSlot<CCClient> Instance;
    // The hall's room list, in the order of the last list reply.
    static inline std::vector<ClientData::CCRoomData> roomList;
    // The members of the current room and race.
    static inline std::vector<ClientData::CCRoomPlayer> roomplayerList;

    static void ResetToDefaults();

    CCClient();

    void SendConnectServerMsg();
    void SendDisconnectMsg();
    void SendRefreshRoomlistMsg(std::int32_t start, std::int32_t count);
    void SendCreateRoomMsg(std::string_view roomname, std::int32_t mode, std::int32_t target,
                           std::int32_t sceneid, std::int32_t maxpeople);
    void SendInRoomMsg(std::int32_t roomid);
    void SendOutRoomMsg();
    void SendSearchRoomMsg(std::string_view content);
    void SendRoomPlayerMsg();
    void SendRoomReadyMsg();
    void SendRoomStartMsg(std::int32_t roomid);
    void SendGameDataMsg(const engine::Vector3& position, const engine::Quaternion& rotation,
                         std::int32_t animation, float distance, float calorie);
    void SendGameOverMsg(float gametime);
    void SendGameOverMsg2(const engine::Vector3& position, const engine::Quaternion& rotation,
                          std::int32_t animation, float distance, float calorie);
    void SendGetRoomPlayerDataMsg(std::int32_t roomid);

protected:
    void Awake() override;
    void OnDestroy() override;
    [[nodiscard]] Core::Protocol MakeProtocol() override;
    [[nodiscard]] net::Bytes HeartbeatMessage() const override;
    [[nodiscard]] net::Bytes DisconnectMessage() const override;
    [[nodiscard]] bool AnnouncementRequired() const override { return true; }
    void TestInRoom() override { SendInRoomMsg(1); }
    void TestStartRoom() override { SendRoomStartMsg(1); }

private:
    // The effect table: one handler per server message, on the main thread.
    void On(const received::Disconnect& message);
    void On(const received::RoomList& message);
    void On(const received::CreateRoom& message);
    void On(const received::InRoom& message);
    void On(const received::OutRoom& message);
    void On(const received::RoomPlayerList& message);
    void On(const received::RoomPlayerReady& message);
    void On(const received::RoomPlayerStart& message);
    void On(const received::GameData& message);
    void On(const received::GameOver& message);
    void On(const received::GameOver2& message);
    void On(const received::GetRoomPlayerData& message);
    void On(const received::GameTime& message);
    void On(const received::NoFields& message);
    void On(const received::NonFinite& message);

    // A member has left: removed while in the room, kept as finished once in the race.
    void MemberLeft(std::int32_t userid);
    static void TakeRoom(const ClientData::CCRoomData& room);
    // None (with one log line) while the user id is not a decimal int32.
    [[nodiscard]] net::Bytes ConnectMessage();

    std::string unannouncedUser_;  // the user id last logged as unusable
    bool loggedUnannounced_ = false;
};

}  // namespace cyclingrooms

extern template class rooms::RoomClientBase<cyclingrooms::CCServerMessage>;
