#pragma once
// The partner world's connection to its game server: the one game-client core on port 25012, a
// new attempt 5 s after each failed one, a heartbeat every 10 s, 1002 when it ends. It ends for
// good when the server sends command 0 or closes the connection; a failed connection (a reset, a
// lost framing) is made anew. While the own avatar is not placed, every connect announces the
// client with 1001. The received messages are applied on the main thread at the start of the
// world's frame (GameClient drains the client), where they fill the user list, both id queues
// of GameClient, TamsuGlobal, `canControl` and the display's fields.
//
// One per world scene, not kept across loads; `Instance` is cleared when it goes.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/gui/GUI.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "games/online/partner/PartnerCommand.h"
#include "games/online/partner/PartnerMessages.h"
#include "net/GameClientCore.h"

namespace partner {

class Client : public engine::Component {
public:
    using E_TYPE = partner::E_TYPE;

    // One other user in the world.
    struct Userdata {
        std::int32_t playerId = 0;
        std::int32_t roomId = 0;
        engine::Vector3 position;
        engine::Quaternion rotation = engine::Quaternion::identity();
        std::string username;
        std::int16_t animation = 0;
        std::int16_t model = 0;
        engine::Ref<engine::GameObject> personNode;
        std::int16_t lastanimation = 0;
        std::int32_t startPoint = 0;
        std::int32_t userid = 0;
    };

    static constexpr std::int32_t kPort = 25012;
    static constexpr auto kRetryPeriod = std::chrono::milliseconds(5000);
    static constexpr auto kHeartbeatPeriod = std::chrono::milliseconds(10000);
    static constexpr float kOfflineInterval = 3;

    static inline engine::InstanceSlot<Client> Instance;
    static inline std::vector<Userdata> userList;
    // Set by GameControl once the own avatar is placed; the receive thread reads it after each
    // connect to choose whether to ask for a start point (1001).
    static inline std::atomic<bool> avatarPlaced{false};

    std::string ip;       // the back-end host's name; the settings' back-end host by default
    std::string LocalIP;  // its address, resolved when the object is created; "" when that failed
    std::int32_t LocalPort = kPort;
    bool test = false;  // shows the test panel
    bool canControl = true;
    engine::Ref<engine::GameObject> errorObj;  // the offline indicator
    float time2 = 0;                           // when the link was last seen up, scene seconds
    float interval = kOfflineInterval;

    Client();

    static void ResetToDefaults();
    // The client of the scene, or none; `canControl` is true without one.
    [[nodiscard]] static bool CanControl();

    [[nodiscard]] bool ThreadEnd() const { return core_ && core_->link().threadEnd(); }
    [[nodiscard]] bool connected() const { return core_ && core_->link().connected(); }
    // Successful connects so far; a pose check compares it to tell a new connection.
    [[nodiscard]] long connections() const { return core_ ? core_->link().connections() : 0; }

    void StartClient();
    // Once: 1002 while connected, then the heartbeat and the receive thread stopped and joined.
    void EndClient();
    // Applies what the receive thread handed over (main thread, at the start of the frame).
    void Drain();

    void SendHeartPacket();
    void SendInGameMsg();
    void SendQuitGameMsg();
    void SendUserlistMsg(const Userdata& user);
    void SendPositionMsg(const Userdata& user);
    void SendMessageMsg(const std::string& msg);
    void SendRedPacketsInfoMsg();
    void SendGrabRedPacketMsg(std::int32_t id, std::int32_t index);

    [[nodiscard]] net::GameClientCore<ServerMessage>* core() { return core_.get(); }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnGUI() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;

private:
    static constexpr std::int64_t kNoOwnId = std::numeric_limits<std::int64_t>::min();

    [[nodiscard]] net::GameClientSettings Settings() const;
    [[nodiscard]] bool ClosesConnection(const ServerMessage& message);
    void Send(const net::Bytes& message);
    void DrawTestPanel();

    // The effect table: one handler per server row, on the main thread.
    void Apply(ServerMessage& message);
    void On(const received::Logged& message);
    void On(const received::PlayerId& message);
    void On(const received::StartPoint& message);
    void On(const received::QuitGame& message);
    void On(const received::AddUser& message);
    void On(const received::Position& message);
    void On(const received::Message& message);
    void On(const received::RedPacketsInfo& message);
    void On(const received::GrabSuccess& message);
    void On(const received::TimeUp& message);
    void On(const received::OtherLogin& message);
    void On(const received::Notice& message);
    void On(const received::Unknown& message);

    std::unique_ptr<net::GameClientCore<ServerMessage>> core_;
    // The own player id as the receive thread last read it from a 1000.
    std::atomic<std::int64_t> ownPlayerId_{kNoOwnId};
    std::optional<std::int32_t> userid_;  // AppGlobal.userid as a decimal int32
    float sceneStart_ = 0;
};

}  // namespace partner
