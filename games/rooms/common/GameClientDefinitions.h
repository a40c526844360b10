/*
 * Carries race state both ways between the member list and the boats. Incoming, UpdateNetPlayer
 * copies the members' records onto the boats in NetPlayers; outgoing, UpdateMyPlayer lets the
 * report rule decide when the own boat's state is sent. A member's index in roomplayerList is also
 * its boat's index in NetPlayers, so both must keep the same order. The end messages skip the
 * rule's test but are still recorded in it.
 */
#pragma once
// The members of GameClient; only the family's source that instantiates it includes this.

#include <algorithm>

#include "device/KelvoGlobal.h"
#include "engine/core/Time.h"
#include "games/rooms/common/GameClient.h"
#include "games/rooms/common/NetPlayerControl.h"
#include "games/rooms/common/PlayerControl.h"
#include "games/rooms/common/ProtocolCommand.h"
#include "games/rooms/common/RoomRaceClient.h"
#include "games/rooms/common/RoomRaceGlobal.h"
#include "games/rooms/common/StageControl.h"

namespace rooms {

template <class Family>
void GameClient<Family>::FixedUpdate() {
    const auto* client = Family::Client::Instance.get();
    if (!client || !client->connected()) {
        report.Disconnected();
        return;
    }
    UpdateNetPlayer();
    ShowWait();
    UpdateMyPlayer();
}

template <class Family>
void GameClient<Family>::UpdateNetPlayer() {
    const auto& members = Family::Client::roomplayerList;
    // The smaller size bounds both containers: with eight members and six boats, indexes 0 to 5
    // are handled and the last two members get no boat.
    const std::size_t seated = std::min(members.size(), NetPlayers.size());
    for (std::size_t i = 0; i < seated; ++i) {
        const RoomPlayer& member = members[i];
        engine::GameObject* boat = NetPlayers[i].get();
        // The own boat is the source of the state sent in UpdateMyPlayer, so the list's copy must
        // not be written back onto it.
        if (!boat || IsOwnUser(member.userid))
            continue;
        auto* remote = boat->GetComponent<NetPlayerControl>();
        if (!remote)
            continue;
        // Runs when the component is found disabled, and before the status test, so a boat is
        // prepared even while its member is not racing yet.
        if (!remote->enabled()) {
            remote->SetEnabled(true);
            remote->InitPlayer();
        }
        if (member.status <= ProtocolCommand::EPT_GAMESTART)
            continue;
        remote->SetPlayerName(member.username);
        remote->UpdatePosition(member.position);
        remote->UpdateRotation(member.rotation);
        // Once a time race is over every remote boat gets stroke 0, whatever was last reported; in
        // a distance race the others may still be rowing, so their reported stroke stays.
        const bool timeRaceOver = Family::Global::targetMode == TargetMode::Time && Family::Global::gameOver;
        remote->UpdateAnimation(timeRaceOver ? 0 : member.animation);
        // A boat shows up with its first real position.
        if (!boat->activeSelf() && member.position != engine::Vector3::zero())
            boat->SetActive(true);
    }
}

template <class Family>
void GameClient<Family>::ShowWait() {
    // showWait makes this a single notice. The wait length is set to -1 when the race data are
    // asked for, so a positive value means the server has answered.
    if (showWait || Family::Global::waitlength <= 0)
        return;
    showWait = true;
    if (auto* stage = Family::StageControl::Instance.get())
        stage->WaitOtherPlayerInGame();
}

template <class Family>
void GameClient<Family>::UpdateMyPlayer() {
    // Step comes before the activeSelf test, so it receives the elapsed time even while the boat
    // is inactive.
    if (!Player || !report.Step(engine::Time::deltaTime()) || !Player->activeSelf())
        return;
    SendGameData();
    // Called after every due check, also when SendGameData found nothing worth sending.
    report.Checked();
}

template <class Family>
void GameClient<Family>::SendGameData() {
    auto* boat = Boat();
    if (!boat)
        return;
    const engine::Vector3 position = boat->transform().position();
    const engine::Quaternion rotation = boat->transform().rotation();
    const int animation = boat->animationID;
    if (!report.ShouldSend(position, rotation, animation, boat->distance))
        return;
    if (auto* client = Family::Client::Instance.get())
        client->SendGameDataMsg(position, rotation, animation, boat->distance, ShownCalories());
    report.Sent(position, rotation, animation);
}

template <class Family>
void GameClient<Family>::SendGameOver(float gametime) {
    auto* boat = Boat();
    auto* client = Family::Client::Instance.get();
    if (!boat || !client)
        return;
    const engine::Vector3 position = boat->transform().position();
    const engine::Quaternion rotation = boat->transform().rotation();
    client->SendGameOverMsg(gametime, position, rotation, 0, boat->distance, ShownCalories());
    // Recorded with the same stroke 0 that was sent, not the boat's current animationID.
    report.Remember(position, rotation, 0);
}

template <class Family>
void GameClient<Family>::SendGameOver2() {
    // The variant without a race time, which GameControl uses when a distance target is reached.
    auto* boat = Boat();
    auto* client = Family::Client::Instance.get();
    if (!boat || !client)
        return;
    const engine::Vector3 position = boat->transform().position();
    const engine::Quaternion rotation = boat->transform().rotation();
    client->SendGameOverMsg2(position, rotation, 0, boat->distance, ShownCalories());
    report.Remember(position, rotation, 0);
}

template <class Family>
typename Family::PlayerControl* GameClient<Family>::Boat() {
    // The lookup is repeated on each call until it succeeds, so sends before the boat is seated
    // simply do nothing.
    if (!playerDRControl && Player)
        playerDRControl = Player->GetComponent<typename Family::PlayerControl>();
    return playerDRControl.get();
}

template <class Family>
float GameClient<Family>::ShownCalories() {
    return static_cast<float>(KelvoGlobal::calorie);
}

}  // namespace rooms
