#pragma once
// The scenic ride's connection to its game server: a component on the persistent object "Client"
// that keeps the one connection up while the user is in the hall or a ride (the game-client core
// on port 25024, a new attempt 3 s after each failed one, a heartbeat every 10 s), drains what its
// receive thread hands over before any screen updates, and shows a notice while the server cannot
// be reached.
//
// The client stays idle (no thread, no timer, no notice) without a logged-in user id that reads as
// a decimal number, or when the server's host name cannot be resolved.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/gui/GUI.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "games/online/scenic/SCMessages.h"
#include "net/GameClientCore.h"

namespace scenic {

class SCClient : public engine::Component {
public:
    static constexpr const char* kObjectName = "Client";
    static constexpr const char* kTemplate = "SCClient";
    static constexpr std::int32_t kPort = 25024;
    static constexpr auto kRetryPeriod = std::chrono::milliseconds(3000);
    static constexpr auto kHeartbeatPeriod = std::chrono::milliseconds(10000);
    static constexpr float kRestartDelay = 1.0f;
    static constexpr const char* kNotice = "连接服务器失败, 稍后重新连接...";
    // The client drains what its receive thread handed over before any screen updates.
    static constexpr int kExecutionOrder = -1000;

    static inline engine::InstanceSlot<SCClient> Instance;

    // The template of the "Client" object.
    static void RegisterTemplate();

    std::string ip;             // the server's host; the back-end host by default
    std::int32_t port = kPort;  // the server's port (a setting of the template)
    std::string LocalIP;        // its address, resolved when the object is created; "" when that failed
    std::int32_t LocalPort = kPort;
    bool test = false;  // shows the debug panel
    engine::GUIStyle guistyle;

    SCClient();

    [[nodiscard]] bool ThreadEnd() const { return core_ && core_->link().threadEnd(); }
    [[nodiscard]] bool startThread() const { return core_ && core_->link().startThread(); }
    [[nodiscard]] int socketCount() const { return core_ ? core_->link().socketCount() : 0; }
    [[nodiscard]] bool connected() const { return core_ && core_->link().connected(); }
    [[nodiscard]] bool ShowsNotice() const { return startThread() && !connected() && socketCount() > 0; }

    void StartClient();
    // StartClient again when the receive thread has not begun by now (a timed call by name).
    void RestartClient();
    // Ends the connection for good (1001 once while connected, both threads joined) and removes the
    // "Client" object.
    void EndClient();

    // One sender per client message; each writes its whole message while connected, else nothing.
    void SendHeartPacket();
    void SendConnectServerMsg();
    void SendDisconnectMsg();
    void SendGetOnlineuserMsg(std::int32_t sceneid);
    void SendInGameDataMsg();
    void SendOutGameMsg();
    void SendGameStartMsg(const engine::Vector3& pos, const engine::Quaternion& ros, std::int32_t animationid,
                          std::int32_t model, float distance, float power);
    void SendGameDataMsg(const engine::Vector3& pos, const engine::Quaternion& ros, std::int32_t animationid,
                         float distance, float power);
    void SendGetPlayerDataMsg();
    void SendMessageMsg(const std::string& msg);
    void SendLike(std::int32_t userid);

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
    [[nodiscard]] net::GameClientSettings Settings() const;
    [[nodiscard]] net::Bytes ConnectMessage() const;
    void Send(const net::Bytes& message);
    void DrawTestPanel();

    std::unique_ptr<net::GameClientCore<ServerMessage>> core_;
    // The user's id and name as they were when the client started.
    std::int32_t userid_ = 0;
    std::string username_;
};

}  // namespace scenic
