#pragma once
// The room-race client of a rowing room family: one persistent scene object named "Client" that
// keeps the connection to the room-race server up (the game-client core on port 25005, a new
// attempt 3 s after each failed one, a heartbeat every 10 s), keeps the hall's room list and the
// member list of the user's room and race, and raises the flags that tell the screens something
// has arrived. While the server cannot be reached it shows a notice over the screen.
//
// A family is a configuration of this class (RoomFamily.h): its statics and the screens the
// messages reach, each a class of this folder instantiated for the family.
//
// Each screen is reached through its static Instance; an effect aimed at a screen that is not
// there is dropped, and the rest of the message is still applied. The member definitions are in
// RoomRaceClientDefinitions.h, which only the instantiating source includes.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/gui/GUI.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "games/rooms/common/RoomFamily.h"
#include "games/rooms/common/RoomMembers.h"
#include "games/rooms/common/RoomRaceMessages.h"
#include "games/rooms/common/RoomRaceRecords.h"
#include "net/GameClientCore.h"

namespace rooms {

template <class Family>
class RoomRaceClient : public engine::Component {
public:
    static constexpr const char* kObjectName = "Client";
    static constexpr std::int32_t kPort = 25005;
    static constexpr auto kRetryPeriod = std::chrono::milliseconds(3000);
    static constexpr auto kHeartbeatPeriod = std::chrono::milliseconds(10000);
    static constexpr float kRestartDelay = 1.0f;
    static constexpr const char* kNotice = "连接服务器失败, 稍后重新连接...";
    // The client drains what its receive thread handed over before any screen updates.
    static constexpr int kExecutionOrder = -1000;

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

    std::string ip;                  // the back-end host's name; the settings' back-end host by default
    std::string LocalIP;             // its address, resolved when the object is created; "" when that failed
    std::int32_t LocalPort = kPort;  // a template may aim the client elsewhere
    bool test = false;               // shows the test panel
    engine::GUIStyle guistyle;
    std::string str;  // not used

    RoomRaceClient();

    [[nodiscard]] bool ThreadEnd() const { return core_ && core_->link().threadEnd(); }
    [[nodiscard]] bool startThread() const { return core_ && core_->link().startThread(); }
    [[nodiscard]] int socketCount() const { return core_ ? core_->link().socketCount() : 0; }
    [[nodiscard]] bool connected() const { return core_ && core_->link().connected(); }
    // The connection notice is shown.
    [[nodiscard]] bool ShowsNotice() const { return startThread() && !connected() && socketCount() > 0; }

    void StartClient();
    // StartClient again when the receive thread has not begun by now (a timed call by name).
    void RestartClient();
    // Ends the connection for good: DISCONNECT while connected, both threads joined.
    void EndClient();

    // One sender per client message; each writes its whole message while connected, else nothing.
    void SendHeartPacket();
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

    // The core, for tests and benchmarks that watch the hand-over; none before the first start.
    [[nodiscard]] net::GameClientCore<ServerMessage>* core() { return core_.get(); }

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    static constexpr std::int64_t kNoOwnId = std::numeric_limits<std::int64_t>::min();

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

    [[nodiscard]] net::GameClientSettings Settings() const;
    [[nodiscard]] net::Bytes ConnectMessage() const;
    void Send(const net::Bytes& message);
    void RememberOwnId();
    void DrawTestPanel();

    std::unique_ptr<net::GameClientCore<ServerMessage>> core_;
    // The user's id for the receive thread, which must not read the application state.
    std::atomic<std::int64_t> ownUserId_{kNoOwnId};
};

}  // namespace rooms
