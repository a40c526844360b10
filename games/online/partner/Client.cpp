/*
 * Keeps the partner world in touch with its server and turns received messages into changes of
 * shared state. Awake resolves the address, Start creates the connection core and opens it, and
 * Drain passes on to that core. The core is given a decoder, a test for messages that end the
 * connection, and Apply, which picks the On overload for the message's type. Those overloads write
 * the user list, the id queues of GameClient, TamsuGlobal and flags on the UI, and create no scene
 * objects themselves. LateUpdate watches the link and shows the error object when it stays down.
 */
#include "games/online/partner/Client.h"

#include <algorithm>
#include <variant>

#include "app/state/AppGlobal.h"
#include "app/state/AppSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/math/Rect.h"
#include "engine/text/NumberFormat.h"
#include "games/common/TestPanelRows.h"
#include "games/online/partner/GameClient.h"
#include "games/online/partner/GameUIControl.h"
#include "games/online/partner/PartnerDecoder.h"
#include "games/online/partner/PartnerRequests.h"
#include "games/online/partner/PlayerControler.h"
#include "games/online/partner/TamsuGlobal.h"
#include "net/HostName.h"

namespace partner {
namespace {

constexpr const char* kTag = "partner";

const engine::ResetHook resetClient{&Client::ResetToDefaults};

// The pointer leads into the vector, so it is valid only until userList grows or shrinks. Null
// means that the player is not listed.
Client::Userdata* FindUser(std::int32_t playerId) {
    auto found = std::find_if(Client::userList.begin(), Client::userList.end(),
                              [playerId](const Client::Userdata& user) { return user.playerId == playerId; });
    return found == Client::userList.end() ? nullptr : &*found;
}

// A repeated message must not queue the same player twice while the first entry is still waiting.
void QueueOnce(std::vector<std::int32_t>& queue, std::int32_t playerId) {
    if (std::find(queue.begin(), queue.end(), playerId) == queue.end())
        queue.push_back(playerId);
}

}  // namespace

Client::Client() : ip(net::HostWithoutPort(AppSettings::Current().backendHost)) {}

// Both values are static and outlive any one Client. With avatarPlaced cleared, the next
// connection announces itself with InGame again.
void Client::ResetToDefaults() {
    userList.clear();
    avatarPlaced = false;
}

// Without a Client there is nothing to forbid control, so the answer is yes.
bool Client::CanControl() {
    return !Instance || Instance->canControl;
}

void Client::Awake() {
    Instance.Set(this);
    LocalPort = kPort;
    LocalIP = net::Hostname2ip(ip, kTag).value_or("");
}

void Client::Start() {
    time2 = 0;
    sceneStart_ = engine::Time::time();
    // Connecting waits for Start because Settings reads the address and port that Awake fills in.
    StartClient();
}

void Client::OnDestroy() {
    EndClient();
    Instance.Clear(this);
}

void Client::OnApplicationQuit() {
    EndClient();
}

void Client::OnApplicationPause(bool paused) {
    engine::Log::Info(kTag, std::string("pause:") + (paused ? "True" : "False"));
    // The countdown and packet list may be stale after a pause; the handler of RedPacketsInfo
    // overwrites both.
    if (!paused)
        SendRedPacketsInfoMsg();
}

net::GameClientSettings Client::Settings() const {
    net::GameClientSettings settings;
    settings.tag = kTag;
    // A user id that is no decimal int32 cannot be announced: no connection is made.
    settings.host = userid_ ? LocalIP : "";
    settings.port = LocalPort;
    settings.retryPeriod = kRetryPeriod;
    settings.heartbeatPeriod = kHeartbeatPeriod;
    settings.heartbeat = PartnerRequests::HeartPacket();
    settings.disconnect = PartnerRequests::QuitGame();
    settings.readFailuresToClose = 1;
    settings.reconnectAfterServerClose = false;
    // The flag is read when the core calls this, not when the settings are built, so a
    // reconnection after the avatar was placed sends no second InGame.
    settings.chooseConnectMessage = [] { return avatarPlaced ? net::Bytes{} : PartnerRequests::InGame(); };
    return settings;
}

void Client::StartClient() {
    // The core is built once and reused by later calls, so the user id, host and port stay as they
    // were at the first one.
    if (!core_) {
        userid_ = engine::text::TryParseInt(AppGlobal::userid);
        if (!userid_)
            engine::Log::Warning(kTag, "the user id \"" + AppGlobal::userid +
                                           "\" is no decimal number; the world stays offline");
        using Core = net::GameClientCore<ServerMessage>;
        Core::Protocol protocol;
        protocol.decode = &DecodeServerMessage;
        protocol.closesConnection = [this](const ServerMessage& message) {
            return ClosesConnection(message);
        };
        protocol.apply = [this](ServerMessage& message) { Apply(message); };
        core_ = std::make_unique<Core>(Settings(), std::move(protocol));
    }
    core_->StartClient();
}

void Client::EndClient() {
    if (core_)
        core_->EndClient();
}

void Client::Drain() {
    if (core_)
        core_->Drain();
}

// This test works from its own copy of the player id, since it can run before Apply has stored the
// id in TamsuGlobal. After a PlayerId of 7, a QuitGame for 7 returns true and one for 9 returns
// false.
bool Client::ClosesConnection(const ServerMessage& message) {
    if (const auto* id = std::get_if<received::PlayerId>(&message)) {
        ownPlayerId_ = id->playerid;
        return false;
    }
    const auto* quit = std::get_if<received::QuitGame>(&message);
    return quit && quit->playerId == ownPlayerId_.load();
}

void Client::LateUpdate() {
    const float now = engine::Time::time() - sceneStart_;
    if (connected()) {
        // Remembers the last moment with a connection, in seconds since the scene started. If that
        // was 12 and interval is 5, the error object appears once the time reaches 17.
        time2 = now;
        if (errorObj && errorObj->activeSelf())
            errorObj->SetActive(false);
        return;
    }
    if (now - time2 < interval)
        return;
    if (errorObj && !errorObj->activeSelf())
        errorObj->SetActive(true);
    // A start point otherwise comes from the server, so an avatar still waiting to be placed gets
    // 0 while the link is down.
    if (!avatarPlaced)
        TamsuGlobal::startPoint = 0;
}

void Client::Send(const net::Bytes& message) {
    if (core_)
        core_->Send(message);
}

void Client::SendHeartPacket() {
    if (core_)
        core_->link().SendHeartbeat();
}
void Client::SendInGameMsg() {
    Send(PartnerRequests::InGame());
}
void Client::SendQuitGameMsg() {
    Send(PartnerRequests::QuitGame());
}
void Client::SendUserlistMsg(const Userdata& user) {
    // The fallback 0 stands for a user id that did not parse, in which case Settings has given the
    // core no host either.
    Send(PartnerRequests::UserList(user.position, user.rotation, AppGlobal::username, user.animation,
                                   user.model, userid_.value_or(0)));
}
void Client::SendPositionMsg(const Userdata& user) {
    Send(PartnerRequests::Position(user.position, user.rotation, user.animation));
}
void Client::SendMessageMsg(const std::string& msg) {
    Send(PartnerRequests::Message(AppGlobal::username, msg));
}
void Client::SendRedPacketsInfoMsg() {
    Send(PartnerRequests::RedPacketsInfo());
}
void Client::SendGrabRedPacketMsg(std::int32_t id, std::int32_t index) {
    Send(PartnerRequests::GrabRedPacket(id, index));
}

void Client::OnGUI() {
    if (test)
        DrawTestPanel();
}

void Client::DrawTestPanel() {
    using gamekit::TestPanelRow;
    if (engine::GUI::Button(TestPanelRow(0), "SendInGameMsg"))
        SendInGameMsg();
    // Ends the whole connection instead of just sending the message; Settings names QuitGame as
    // the core's disconnect message.
    if (engine::GUI::Button(TestPanelRow(1), "SendQuitGameMsg"))
        EndClient();
    if (engine::GUI::Button(TestPanelRow(2), "SendMessageMsg"))
        SendMessageMsg("测试test12");
}

// The effect table.

void Client::Apply(ServerMessage& message) {
    // Unknown messages are logged with their number by their own handler, so they are left out
    // here.
    if (!std::holds_alternative<received::Unknown>(message))
        engine::Log::Info(kTag, "cmd: " + CommandName(CodeOf(message)) + ". ");
    // The call has to compile for each alternative of ServerMessage, so a new message type needs
    // an On overload, even an empty one.
    std::visit([this](const auto& received) { On(received); }, message);
}

void Client::On(const received::Logged&) {}

void Client::On(const received::PlayerId& message) {
    // The old id is saved before it is overwritten, because the UI still has its entry under that
    // id.
    const std::int32_t before = TamsuGlobal::playerid;
    TamsuGlobal::playerid = message.playerid;
    if (auto* ui = GameUIControl::s_instance.get())
        ui->RekeyOnlineUser(before, message.playerid);
}

void Client::On(const received::StartPoint& message) {
    TamsuGlobal::startPoint = message.startPoint;
}

void Client::On(const received::QuitGame& message) {
    // The own id: the receive thread has closed the connection already. An id that is not in the
    // list has nothing to remove.
    if (message.playerId != TamsuGlobal::playerid && FindUser(message.playerId))
        QueueOnce(GameClient::DelPlayerIdList, message.playerId);
}

void Client::On(const received::AddUser& message) {
    const AvatarRecord& got = message.user;
    // A player already listed keeps the existing record, and nothing is queued.
    if (FindUser(got.playerId))
        return;
    Userdata user;
    user.playerId = got.playerId;
    user.username = got.username;
    user.position = got.position;
    user.rotation = got.rotation;
    user.animation = got.animation;
    user.model = got.model;
    user.userid = got.userid;
    userList.push_back(std::move(user));
    // Queued after the record is stored, so whoever takes the id from the queue can find its user.
    QueueOnce(GameClient::AddPlayerIdList, got.playerId);
}

void Client::On(const received::Position& message) {
    const PoseRecord& got = message.pose;
    // For a known player only the pose and animation change; the model is left as it was.
    if (Userdata* user = FindUser(got.playerId)) {
        user->position = got.position;
        user->rotation = got.rotation;
        user->animation = got.animation;
        return;
    }
    // A pose can arrive for a player not yet listed. The record made from it leaves username and
    // userid at their defaults, as they are not taken from the pose.
    Userdata user;
    user.playerId = got.playerId;
    user.position = got.position;
    user.rotation = got.rotation;
    user.animation = got.animation;
    user.model = got.model;
    userList.push_back(std::move(user));
    QueueOnce(GameClient::AddPlayerIdList, got.playerId);
}

void Client::On(const received::Message& message) {
    TamsuGlobal::AddChatLine(message.line);
    if (auto* ui = GameUIControl::s_instance.get())
        ui->getMessage = true;
}

void Client::On(const received::RedPacketsInfo& message) {
    auto* ui = GameUIControl::s_instance.get();
    if (ui)
        ui->daojishi = static_cast<float>(message.countdown);
    TamsuGlobal::redPacketList = message.packets;
    // The first packet's id identifies the batch. If the UI holds 4, a list starting with 4 is a
    // repeat and raises no flag, while one starting with 5 counts as a new batch.
    if (ui && !message.packets.empty() && message.packets.front().id != ui->id) {
        ui->id = message.packets.front().id;
        ui->chanshenghongbao = true;
    }
}

void Client::On(const received::GrabSuccess& message) {
    auto packet = std::find_if(TamsuGlobal::redPacketList.begin(), TamsuGlobal::redPacketList.end(),
                               [&](const TamsuGlobal::RedPacket& p) { return p.index == message.index; });
    // A grab can name a packet that is no longer listed, for instance after TimeUp has emptied the
    // list; it is then ignored.
    if (packet == TamsuGlobal::redPacketList.end())
        return;
    packet->isgrab = 1;
    auto* ui = GameUIControl::s_instance.get();
    // Only the player's own grab adds to the total on the UI, while the winner list takes
    // everyone's.
    if (message.playerId == TamsuGlobal::playerid && ui)
        ui->wodehongbaonum += packet->money;
    TamsuGlobal::AddWinner({message.username, packet->money});
    if (auto* own = PlayerControler::s_instance.get())
        own->huodehongbao = true;
}

void Client::On(const received::TimeUp&) {
    TamsuGlobal::redPacketList.clear();
}

void Client::On(const received::OtherLogin&) {
    // CanControl answers false from now on; the message does not close the connection.
    canControl = false;
}

void Client::On(const received::Notice& message) {
    TamsuGlobal::notice = message.text;
}

void Client::On(const received::Unknown& message) {
    engine::Log::Info(kTag, "unknown cmd:" + std::to_string(message.code));
}

}  // namespace partner
