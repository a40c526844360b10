#pragma once
// The room-race client of a rowing room family: one persistent scene object named "Client" that
// keeps the connection to the room-race server on port 25005 up (RoomClientBase), keeps the
// hall's room list and the member list of the user's room and race, and raises the flags that
// tell the screens something has arrived.
//
// A family is a configuration of this class (RoomFamily.h): its statics and the screens the
// messages reach, each a class of this folder instantiated for the family.
//
// Each screen is reached through its static Instance; an effect aimed at a screen that is not
// there is dropped, and the rest of the message is still applied. The member definitions are in
// RoomRaceClientDefinitions.h, which only the instantiating source includes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/InstanceSlot.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "games/rooms/common/RoomClientBase.h"
#include "games/rooms/common/RoomFamily.h"
#include "games/rooms/common/RoomMembers.h"
#include "games/rooms/common/RoomRaceMessages.h"
#include "games/rooms/common/RoomRaceRecords.h"

namespace rooms {

template <class Family>
class RoomRaceClient : public RoomClientBase<ServerMessage> {
public:
    static constexpr const char* kObjectName = "Client";
    static constexpr std::int32_t kPort = 25005;

    static inline engine::InstanceSlot<RoomRaceClient> Instance;
    // The hall's room list, in the order of the last ROOMLIST reply.
    static inline std::vector<RoomData> roomList;
    // The members of the current room and race, merged by user id.
    static inline RoomMemberList roomplayerList;

    // The client of the object named "Client", which is made unless an object of that name exists
    // (none when that object is another family's client): from the client template when one is
    // named and registered (the lobby's), else as a bare object.
    static RoomRaceClient* FindOrCreate(std::string_view clientTemplate = {});
    static void ResetToDefaults();

    std::string str;  // not used

    RoomRaceClient();

    // One sender per client message; each writes its whole message while connected, else nothing.
    void SendConnectServerMsg();
    void SendDisconnectMsg();
    void SendRefreshRoomlistMsg();
    void SendRefreshRoomlistMsg(std::int32_t start, std::int32_t count);
    void SendCreateRoomMsg(std::int32_t mode, std::int32_t target, std::int32_t sceneid,
                           std::int32_t maxpeople);
    void SendInRoomMsg(std::int32_t roomid);
    void SendOutRoomMsg();
    void SendRoomPlayerMsg();
    void SendRoomReadyMsg();
    void SendRoomStartMsg(std::int32_t roomid);
    void SendGameDataMsg(const engine::Vector3& postion, const engine::Quaternion& rotation,
                         std::int32_t animation, float distance, float calorie);
    void SendGameOverMsg(float gametime, const engine::Vector3& postion, const engine::Quaternion& rotation,
                         std::int32_t animation, float distance, float calorie);
    void SendGameOverMsg2(const engine::Vector3& postion, const engine::Quaternion& rotation,
                          std::int32_t animation, float distance, float calorie);
    void SendGetRoomPlayerDataMsg(std::int32_t roomid);
    void SendBarrageMsg(const std::string& msg);
    void SendLikeMsg(std::int32_t likeId, bool like);

protected:
    void Awake() override;
    void OnDestroy() override;
    [[nodiscard]] Core::Protocol MakeProtocol() override;
    [[nodiscard]] net::Bytes HeartbeatMessage() const override;
    [[nodiscard]] net::Bytes DisconnectMessage() const override;
    void TestInRoom() override { SendInRoomMsg(1); }
    void TestStartRoom() override { SendRoomStartMsg(1); }

private:
    // The effect table: one handler per server message, on the main thread.
    void Apply(ServerMessage& message);
    void On(const received::Disconnect& message);
    void On(const received::RoomList& message);
    void On(const received::CreateRoom& message);
    void On(const received::InRoom& message);
    void On(const received::OutRoom& message);
    void On(const received::RoomPlayerList& message);
    void On(const received::RoomPlayerStart& message);
    void On(const received::GameData& message);
    void On(const received::GameOver& message);
    void On(const received::GameOver2& message);
    void On(const received::GetRoomPlayerData& message);
    void On(const received::GameTime& message);
    void On(const received::Barrage& message);
    void On(const received::Like& message);
    void On(const received::NoFields& message);

    [[nodiscard]] net::Bytes ConnectMessage() const;
};

}  // namespace rooms

extern template class rooms::RoomClientBase<rooms::ServerMessage>;
