/*
 * Runs one network core on a persistent object and gives the rest of the game plain send calls.
 * Awake resolves the server address, Start decides whether to connect, and StartClient builds the
 * core once and arms a timer that tries again until the receive thread has begun. Decoded messages
 * wait in the core until Update drains them on the main thread, where ApplyServerMessage changes
 * the game state. Outgoing messages pass through Send, apart from the heartbeat, and are dropped
 * while there is no core. EndClient stops timer and core and removes the object; OnDestroy and
 * OnApplicationQuit both lead there.
 */
#include "games/online/scenic/SCClient.h"

#include <utility>

#include "app/state/AppGlobal.h"
#include "app/state/AppSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/math/Rect.h"
#include "engine/text/NumberFormat.h"
#include "games/online/scenic/SCDecoder.h"
#include "games/online/scenic/SCEffects.h"
#include "games/online/scenic/SCNetGlobal.h"
#include "games/online/scenic/SCRequests.h"
#include "net/HostName.h"

namespace scenic {

void SCClient::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& object = engine::GameObject::Create(kObjectName, parent);
        object.AddComponent<SCClient>();
        return object;
    });
}

// Only the host part of the back-end address is kept; the port comes from the port field instead.
SCClient::SCClient() : ip(net::HostWithoutPort(AppSettings::Current().backendHost)) {}

void SCClient::RegisterMethods(engine::MethodTable& table) {
    engine::Component::RegisterMethods(table);
    // Invoke and CancelInvoke look the method up by this string, so it must match the name in
    // StartClient and EndClient.
    table.Add("RestartClient", &SCClient::RestartClient);
}

void SCClient::Awake() {
    Instance.Set(this);
    LocalPort = port;
    // A host that cannot be resolved becomes the empty string, which Start takes as the sign to
    // stay idle.
    LocalIP = net::Hostname2ip(ip, "scenic").value_or("");
}

void SCClient::Start() {
    engine::DontDestroyOnLoad(gameObject());
    // Set before StartClient, because the connect message carries the scene id.
    SCNetGlobal::sceneID = -1;
    const auto id = engine::text::TryParseInt(AppGlobal::userid);
    if (!id || LocalIP.empty())
        return;  // nobody to log in, or nowhere to connect: the client stays idle
    StartClient();
}

void SCClient::Update() {
    if (core_)
        core_->Drain();
}

void SCClient::OnDestroy() {
    // Needed when the object is destroyed from elsewhere: the core's connectMessage callback holds
    // this pointer, so the core must end before the component goes.
    EndClient();
    Instance.Clear(this);
}

void SCClient::OnApplicationQuit() {
    EndClient();
}

// Called once, when the core is built, so later changes to LocalIP or LocalPort do not reach an
// existing core.
net::GameClientSettings SCClient::Settings() const {
    net::GameClientSettings settings;
    settings.tag = "scenic";
    settings.host = LocalIP;
    settings.port = LocalPort;
    settings.retryPeriod = kRetryPeriod;
    settings.heartbeatPeriod = kHeartbeatPeriod;
    settings.heartbeat = SCRequests::HeartPacket();
    settings.disconnect = SCRequests::Disconnect();
    return settings;
}

void SCClient::StartClient() {
    // Id and name are read afresh at each start, retries included. An id that does not parse
    // becomes 0, a case Start has already ruled out for its own call.
    userid_ = engine::text::TryParseInt(AppGlobal::userid).value_or(0);
    username_ = AppGlobal::username;
    if (!core_) {
        using Core = net::GameClientCore<ServerMessage>;
        Core::Protocol protocol;
        protocol.decode = &DecodeServerMessage;
        protocol.apply = [](ServerMessage& message) { ApplyServerMessage(message); };
        // Built anew at every drain, so that a reconnect announces the scene the user is in now.
        protocol.connectMessage = [this] { return ConnectMessage(); };
        core_ = std::make_unique<Core>(Settings(), std::move(protocol));
    }
    core_->StartClient();
    // RestartClient runs 1 s later and may call StartClient again, which arms the next check, so
    // the attempts repeat until the thread has begun or ended.
    Invoke("RestartClient", kRestartDelay);
}

void SCClient::RestartClient() {
    if (core_ && !core_->link().threadEnd() && !core_->link().startThread())
        StartClient();
}

void SCClient::EndClient() {
    // Cancelled first, so that no pending retry runs once the core has ended.
    CancelInvoke("RestartClient");
    if (core_)
        core_->EndClient();
    // OnDestroy calls EndClient again while the object goes away; this test keeps that second pass
    // from requesting the destruction twice.
    if (!gameObject().destroyRequested())
        engine::Destroy(gameObject());
}

// Takes the scene id as it is at the call, but the user's id and name as StartClient stored them.
net::Bytes SCClient::ConnectMessage() const {
    return SCRequests::Connect(userid_, username_, SCNetGlobal::sceneID);
}

void SCClient::Send(const net::Bytes& message) {
    if (core_)
        core_->Send(message);
}

// Goes to the link directly, which already has the heartbeat bytes from Settings.
void SCClient::SendHeartPacket() {
    if (core_)
        core_->link().SendHeartbeat();
}
void SCClient::SendConnectServerMsg() {
    Send(ConnectMessage());
}
void SCClient::SendDisconnectMsg() {
    Send(SCRequests::Disconnect());
}
void SCClient::SendGetOnlineuserMsg(std::int32_t sceneid) {
    Send(SCRequests::GetOnlineuser(sceneid));
}
// Names the ride by the current scene id, so the caller must set SCNetGlobal::sceneID first.
void SCClient::SendInGameDataMsg() {
    Send(SCRequests::InGame(SCNetGlobal::sceneID));
}
void SCClient::SendOutGameMsg() {
    Send(SCRequests::OutGame());
}
void SCClient::SendGameStartMsg(const engine::Vector3& pos, const engine::Quaternion& ros,
                                std::int32_t animationid, std::int32_t model, float distance, float power) {
    Send(SCRequests::GameStart(pos, ros, animationid, model, distance, power));
}
void SCClient::SendGameDataMsg(const engine::Vector3& pos, const engine::Quaternion& ros,
                               std::int32_t animationid, float distance, float power) {
    Send(SCRequests::GameData(pos, ros, animationid, distance, power));
}
void SCClient::SendGetPlayerDataMsg() {
    Send(SCRequests::GetPlayerData());
}
void SCClient::SendMessageMsg(const std::string& msg) {
    Send(SCRequests::Message(AppGlobal::username, msg));
}
void SCClient::SendLike(std::int32_t userid) {
    Send(SCRequests::Like(userid));
}

void SCClient::OnGUI() {
    if (ShowsNotice()) {
        const auto width = static_cast<float>(engine::Screen::width());
        const auto height = static_cast<float>(engine::Screen::height());
        // The label starts 20 above the middle of the screen: at y 520 on a screen 1080 high.
        engine::GUI::Label(engine::Rect(0, height / 2 - 20, width, height), kNotice, guistyle);
    }
    if (test)
        DrawTestPanel();
}

void SCClient::DrawTestPanel() {
    constexpr float kWidth = 200;
    constexpr float kHeight = 80;
    constexpr float kGap = 10;
    // Rows are 80 high with a gap of 10, so row i starts at i * 90; the last one, row 6, starts at
    // y 540.
    auto row = [&](int i) {
        return engine::Rect(0, static_cast<float>(i) * (kHeight + kGap), kWidth, kHeight);
    };
    if (engine::GUI::Button(row(0), "StartClient"))
        StartClient();
    if (engine::GUI::Button(row(1), "EndClient"))
        EndClient();
    if (engine::GUI::Button(row(2), "SendGameStartMsg"))
        SendGameStartMsg(engine::Vector3::zero(), engine::Quaternion::identity(), 0, 0, 0, 0);
    if (engine::GUI::Button(row(3), "SendGameDataMsg"))
        SendGameDataMsg(engine::Vector3::zero(), engine::Quaternion::identity(), 0, 0, 0);
    if (engine::GUI::Button(row(4), "SendGetPlayerDataMsg"))
        SendGetPlayerDataMsg();
    if (engine::GUI::Button(row(5), "SendMessageMsg"))
        SendMessageMsg("Test");
    if (engine::GUI::Button(row(6), "SendLike"))
        SendLike(engine::text::TryParseInt(AppGlobal::userid).value_or(0));
}

}  // namespace scenic
