/*
 * Runs one physics step in three stages: each seated remote figure takes over its member's entry
 * from CCClient's player list, the wait countdown is started once, and the own figure's state is
 * offered to the report rule. The seat index from CCGameControl ties everything together, since it
 * picks the body in NetPlayers and the slots in lastDistance and lastDistanceTime. A step without
 * a connection only tells the report about it and moves or sends nothing.
 */
#include "games/rooms/cycling/CCGameClient.h"

#include "engine/core/Time.h"
#include "games/rooms/common/RoomMembers.h"
#include "games/rooms/cycling/CCClient.h"
#include "games/rooms/cycling/CCGameControl.h"
#include "games/rooms/cycling/CCGameGlobal.h"
#include "games/rooms/cycling/CCGameUIControl.h"
#include "games/rooms/cycling/CCNetPlayerControl.h"
#include "games/rooms/cycling/CCPlayerControl.h"
#include "games/rooms/cycling/CCProtocolCommand.h"

namespace cyclingrooms {

void CCGameClient::FixedUpdate() {
    const CCClient* client = CCClient::Instance.get();
    if (!client || !client->connected()) {
        report.Disconnected();
        return;
    }
    UpdateNetPlayer();
    ShowWait();
    UpdateMyPlayer();
}

void CCGameClient::UpdateNetPlayer() {
    const CCGameControl* game = CCGameControl::Instance.get();
    if (!game)
        return;
    const float dt = engine::Time::deltaTime();
    for (const ClientData::CCRoomPlayer& member : CCClient::roomplayerList) {
        const int figure = game->seats.FigureOf(member.userid);
        // A negative figure means the member has no seat, and it must be ruled out before the cast
        // below, which would turn it into a huge index. The own figure is driven locally, so the
        // server's copy of it must not move it.
        if (figure < 0 || rooms::IsOwnUser(member.userid))
            continue;
        const auto i = static_cast<std::size_t>(figure);
        engine::GameObject* body = NetPlayers[i].get();
        auto* remote = body ? body->GetComponent<CCNetPlayerControl>() : nullptr;
        if (!remote)
            continue;
        if (!remote->enabled())
            remote->SetEnabled(true);
        // Up to this status the figure's control is enabled but gets no data, and the body is not
        // shown from here.
        if (member.status <= CCProtocolCommand::EPT_GAMESTART)
            continue;
        remote->SetUsername(member.username);
        remote->UpdatePosition(member.position);
        remote->UpdateRotation(member.rotation);
        // After a time race everyone stands, even if late messages still change a member's
        // distance.
        if (CCGameGlobal::mode == CCMode::Time && CCGameGlobal::gameOver) {
            remote->UpdateAnimation(0);
        } else if (member.distance != lastDistance[i]) {
            remote->UpdateAnimation(member.animation);
            lastDistance[i] = member.distance;
            lastDistanceTime[i] = 0;
        } else {
            // The timer adds up steps with exactly the same distance. A rider stuck at 1.25 km
            // keeps the last animation until the sum exceeds 5 s, and the first different distance
            // clears it.
            lastDistanceTime[i] += dt;
            if (lastDistanceTime[i] > kStandAfter)
                remote->UpdateAnimation(0);
        }
        // The zero vector stands for "not placed yet", as in CCGameControl::AllPlacedTrigger, so a
        // figure stays hidden instead of appearing at the origin.
        if (!body->activeSelf() && member.position != engine::Vector3::zero())
            body->SetActive(true);
    }
}

void CCGameClient::ShowWait() {
    if (showWait || CCGameGlobal::waitlength <= 0)
        return;
    showWait = true;
    if (auto* ui = CCGameUIControl::Instance.get())
        ui->StartWaitCountdown(CCGameGlobal::waitlength);
}

void CCGameClient::UpdateMyPlayer() {
    // Step gets the elapsed time before the active test, so an inactive figure still passes time
    // to the report.
    if (!Player || !report.Step(engine::Time::deltaTime()) || !Player->activeSelf())
        return;
    const engine::Vector3 position = Player->transform().position();
    const engine::Quaternion rotation = Player->transform().rotation();
    const int animation = OwnAnimation();
    if (report.ShouldSend(position, rotation, animation, CCGameGlobal::distance)) {
        if (auto* client = CCClient::Instance.get())
            client->SendGameDataMsg(position, rotation, animation, CCGameGlobal::distance,
                                    CCGameGlobal::calories);
        report.Sent(position, rotation, animation);
    }
    // Reached whether or not anything was sent, but only in steps that Step let through.
    report.Checked();
}

void CCGameClient::SendGameOver() {
    const engine::Vector3 position = Player ? Player->transform().position() : engine::Vector3::zero();
    const engine::Quaternion rotation =
        Player ? Player->transform().rotation() : engine::Quaternion::identity();
    if (auto* client = CCClient::Instance.get())
        client->SendGameOverMsg2(position, rotation, 0, CCGameGlobal::distance, CCGameGlobal::calories);
    report.Remember(position, rotation, 0);
}

int CCGameClient::OwnAnimation() const {
    const auto* own = Player ? Player->GetComponent<CCPlayerControl>() : nullptr;
    return own ? own->animationID : 0;
}

}  // namespace cyclingrooms
