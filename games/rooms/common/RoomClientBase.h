#pragma once
// What every room-race client component shares (the rowing families' RoomRaceClient and the
// cycling family's CCClient): one persistent scene object that keeps a connection to its game
// server up through the one game-client core (a new attempt 3 s after each failed one, a
// heartbeat every 10 s, a DISCONNECT when it ends), drains what the receive thread handed over
// before any screen updates, shows a notice over the screen while the server cannot be reached,
// and, when `test` is set, a panel of three test buttons.
//
// A client gives its protocol (decoder, own-id DISCONNECT test, effect table, CONNECT), its
// heartbeat and disconnect messages and its two test sends. The member definitions are in
// RoomClientBaseDefinitions.h, which only the instantiating sources include.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/gui/GUI.h"
#include "net/GameClientCore.h"

namespace rooms {

template <class Message>
class RoomClientBase : public engine::Component {
public:
    using Core = net::GameClientCore<Message>;

    static constexpr auto kRetryPeriod = std::chrono::milliseconds(3000);
    static constexpr auto kHeartbeatPeriod = std::chrono::milliseconds(10000);
    static constexpr float kRestartDelay = 1.0f;
    static constexpr const char* kNotice = "连接服务器失败, 稍后重新连接...";
    // The client drains what its receive thread handed over before any screen updates.
    static constexpr int kExecutionOrder = -1000;

    std::string ip;       // the back-end host's name; the settings' back-end host by default
    std::string LocalIP;  // its address, resolved when the object is created; "" when that failed
    std::int32_t LocalPort;
    bool test = false;  // shows the test panel
    engine::GUIStyle guistyle;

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
    void SendHeartPacket();

    // The core, for tests and benchmarks that watch the hand-over; none before the first start.
    [[nodiscard]] Core* core() { return core_.get(); }

protected:
    RoomClientBase(std::string tag, std::int32_t port);

    // The client's protocol; its receive-thread parts may ask IsOwnUserId.
    [[nodiscard]] virtual typename Core::Protocol MakeProtocol() = 0;
    [[nodiscard]] virtual net::Bytes HeartbeatMessage() const = 0;
    [[nodiscard]] virtual net::Bytes DisconnectMessage() const = 0;
    // Whether a connection without a CONNECT to send counts as a failed attempt.
    [[nodiscard]] virtual bool AnnouncementRequired() const { return false; }
    // The test panel's "InRoomMsg" and "StartRoomMsg" (room 1).
    virtual void TestInRoom() = 0;
    virtual void TestStartRoom() = 0;

    // The logged-in user's id, as the receive thread may read it (it must not read the
    // application state); compares with the id as decimal text.
    [[nodiscard]] bool IsOwnUserId(std::int32_t userid) const { return userid == ownUserId_.load(); }
    void Send(const net::Bytes& message);

    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    const std::string tag_;

private:
    static constexpr std::int64_t kNoOwnId = std::numeric_limits<std::int64_t>::min();

    [[nodiscard]] net::GameClientSettings Settings() const;
    void RememberOwnId();
    void DrawTestPanel();

    std::unique_ptr<Core> core_;
    std::atomic<std::int64_t> ownUserId_{kNoOwnId};
};

}  // namespace rooms
