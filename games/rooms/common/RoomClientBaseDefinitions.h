/*
 * Ties the game-client core to the life of a scene object: Awake resolves the address, Start makes
 * the object persistent and starts the core, Update drains it each frame, and destruction or
 * quitting ends it. The core is created at the first StartClient and then kept, so later starts
 * reuse it. The own user id is the state shared with the receive thread, passed through an atomic.
 */
#pragma once
// The members of RoomClientBase; only the sources that instantiate a client include this.

#include "app/state/AppGlobal.h"
#include "app/state/AppSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Screen.h"
#include "engine/math/Rect.h"
#include "engine/text/NumberFormat.h"
#include "games/common/TestPanelRows.h"
#include "games/rooms/common/RoomClientBase.h"
#include "games/rooms/common/RoomMembers.h"
#include "net/HostName.h"

namespace rooms {

template <class Message>
RoomClientBase<Message>::RoomClientBase(std::string tag, std::int32_t port)
    : ip(net::HostWithoutPort(AppSettings::Current().backendHost)), LocalPort(port), tag_(std::move(tag)) {}

template <class Message>
void RoomClientBase<Message>::RegisterMethods(engine::MethodTable& table) {
    engine::Component::RegisterMethods(table);
    table.Add("RestartClient", &RoomClientBase::RestartClient);
}

template <class Message>
void RoomClientBase<Message>::Awake() {
    // A failed lookup leaves an empty address; the connection is still started with it.
    LocalIP = net::Hostname2ip(ip, tag_).value_or("");
}

template <class Message>
void RoomClientBase<Message>::Start() {
    engine::DontDestroyOnLoad(gameObject());
    StartClient();
}

template <class Message>
void RoomClientBase<Message>::Update() {
    if (!core_)
        return;
    // Refreshed before the drain and on the main thread, since the receive thread may read only
    // the atomic copy, not AppGlobal.
    RememberOwnId();
    core_->Drain();
}

template <class Message>
void RoomClientBase<Message>::OnDestroy() {
    EndClient();
}

template <class Message>
void RoomClientBase<Message>::OnApplicationQuit() {
    EndClient();
}

template <class Message>
net::GameClientSettings RoomClientBase<Message>::Settings() const {
    // Read once, when the core is created: later changes to LocalIP, LocalPort or the two messages
    // do not reach it.
    net::GameClientSettings settings;
    settings.tag = tag_;
    settings.host = LocalIP;
    settings.port = LocalPort;
    settings.retryPeriod = kRetryPeriod;
    settings.heartbeatPeriod = kHeartbeatPeriod;
    settings.heartbeat = HeartbeatMessage();
    settings.disconnect = DisconnectMessage();
    settings.announcementRequired = AnnouncementRequired();
    return settings;
}

template <class Message>
void RoomClientBase<Message>::StartClient() {
    if (!core_)
        core_ = std::make_unique<Core>(Settings(), MakeProtocol());
    // Stored before the core starts, so that the receive thread finds the id from its first
    // message on.
    RememberOwnId();
    core_->StartClient();
    // Each start arms another check, so RestartClient repeats every second until the receive
    // thread has begun or ended.
    Invoke("RestartClient", kRestartDelay);
}

template <class Message>
void RoomClientBase<Message>::RestartClient() {
    if (core_ && !core_->link().threadEnd() && !core_->link().startThread())
        StartClient();
}

template <class Message>
void RoomClientBase<Message>::EndClient() {
    // Cancelled first, so that no pending check starts the client again. Quitting and destruction
    // may both come here, so ending twice must be harmless.
    CancelInvoke("RestartClient");
    if (core_)
        core_->EndClient();
}

template <class Message>
void RoomClientBase<Message>::RememberOwnId() {
    // Text that is no number, or an id IsOwnUser rejects, stores kNoOwnId. That is -2^63, outside
    // the 32-bit range, so IsOwnUserId then matches nobody.
    const auto id = engine::text::TryParseInt(AppGlobal::userid);
    ownUserId_ = id && IsOwnUser(*id) ? *id : kNoOwnId;
}

template <class Message>
void RoomClientBase<Message>::Send(const net::Bytes& message) {
    if (core_)
        core_->Send(message);
}

template <class Message>
void RoomClientBase<Message>::SendHeartPacket() {
    if (core_)
        core_->link().SendHeartbeat();
}

template <class Message>
void RoomClientBase<Message>::OnGUI() {
    if (ShowsNotice()) {
        const engine::Rect area(0, 100, static_cast<float>(engine::Screen::width()),
                                static_cast<float>(engine::Screen::height()));
        engine::GUI::Label(area, kNotice, guistyle);
    }
    if (test)
        DrawTestPanel();
}

template <class Message>
void RoomClientBase<Message>::DrawTestPanel() {
    using gamekit::TestPanelRow;
    if (engine::GUI::Button(TestPanelRow(0), "InRoomMsg"))
        TestInRoom();
    if (engine::GUI::Button(TestPanelRow(1), "StartRoomMsg"))
        TestStartRoom();
    if (engine::GUI::Button(TestPanelRow(2), "SendQuitGameMsg"))
        EndClient();
}

}  // namespace rooms
