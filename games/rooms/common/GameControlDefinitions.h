/*
 * Runs the race through a handful of flags. Start resets them and seats the boats, a delayed call
 * requests the race data, MultiPlayerStart launches the stage's sequence once, and GameStart lets
 * Update run the clock, the ranking and the end test. A distance race sets getOver as soon as the
 * target is reached, a time race through SetGetOver; GameOver then lowers gameStart, which stops
 * the per-frame work. A seat is an index into the client's member list and is shared by
 * playerMans, playerWomans and NetPlayers.
 */
#pragma once
// The members of GameControl; only the family's source that instantiates it includes this.

#include <algorithm>

#include "app/state/AppGlobal.h"
#include "engine/core/MethodTable.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "games/common/CommonGlobal.h"
#include "games/rooms/common/GameClient.h"
#include "games/rooms/common/GameControl.h"
#include "games/rooms/common/PlayerControl.h"
#include "games/rooms/common/ProtocolCommand.h"
#include "games/rooms/common/RaceRanking.h"
#include "games/rooms/common/RoomRaceClient.h"
#include "games/rooms/common/RoomRaceGlobal.h"
#include "games/rooms/common/SceneControl.h"
#include "games/rooms/common/StageControl.h"

namespace rooms {

template <class Family>
void GameControl<Family>::RegisterMethods(engine::MethodTable& table) {
    engine::Component::RegisterMethods(table);
    // Invoke and CancelInvoke find these methods by name, so the strings must match the ones used
    // below.
    table.Add("InitMultiPlayerData", &GameControl::InitMultiPlayerData);
    table.Add("SetGetOver", &GameControl::SetGetOver);
    table.Add("BackToHall", &GameControl::BackToHall);
}

template <class Family>
void GameControl<Family>::Awake() {
    Instance.Set(this);
}

template <class Family>
void GameControl<Family>::OnDestroy() {
    Instance.Clear(this);
}

template <class Family>
void GameControl<Family>::Start() {
    InitData();
    InitPlayers();
    Invoke("InitMultiPlayerData", kRaceDataDelay);
}

template <class Family>
void GameControl<Family>::Update() {
    // The race data list every member: a user still without a seat then has no race to row.
    if (!playerControl && askedForRaceData_ && Family::Global::waitlength > 0) {
        // The list may have gained the user since Start, so seating is tried once more before
        // giving up.
        InitPlayers();
        if (!playerControl) {
            LeaveWithoutSeat();
            return;
        }
    }
    // gameStart is false again after the race, but multiPlayerStart stays true and keeps the start
    // sequence from being launched a second time.
    if (!Family::Global::gameStart && !multiPlayerStart)
        MultiPlayerStart();
    if (Family::Global::gameStart) {
        // The order matters: the end test sees this frame's clock, and the rank is up to date
        // before the end view is opened from JudgeGameOver.
        CalculateGameTime();
        SetRank();
        JudgeGameOver();
    }
}

template <class Family>
void GameControl<Family>::InitData() {
    // These statics outlive the scene: leaving in mid-race keeps gameStart true, and without the
    // reset the next race's clock would run from its first frame.
    Family::Global::gameStart = false;
    Family::Global::gameOver = false;
    Family::Global::gameWin = false;
    gameTime = 0;
    sendOver = false;
    getOver = false;
    multiPlayerStart = false;
}

template <class Family>
void GameControl<Family>::InitPlayers() {
    const RoomMemberList& members = Family::Client::roomplayerList;
    const auto own = std::find_if(members.begin(), members.end(),
                                  [](const RoomPlayer& member) { return IsOwnUser(member.userid); });
    // The position in the list is the seat, so the third member sits in seat 2.
    if (own != members.end())
        SeatOwnBoat(static_cast<std::size_t>(own - members.begin()));
    if (!gameClient)
        return;
    const std::size_t seated = std::min(members.size(), gameClient->NetPlayers.size());
    // A model of 0 selects the man's boat, any other value the woman's. The own seat is filled
    // too, but GameClient skips it.
    for (std::size_t i = 0; i < seated; ++i)
        gameClient->NetPlayers[i] = members[i].model != 0 ? playerWomans[i] : playerMans[i];
}

template <class Family>
void GameControl<Family>::SeatOwnBoat(std::size_t seat) {
    // Both boat arrays have the same length, so one check covers them. A seat of 6 or more leaves
    // playerControl empty, which Update treats as having no seat.
    if (seat >= playerMans.size())
        return;
    // Any gender but a woman's rows the man's boat.
    engine::GameObject* boat = (AppGlobal::gender == "2" ? playerWomans : playerMans)[seat].get();
    auto* control = boat ? boat->GetComponent<typename Family::PlayerControl>() : nullptr;
    if (!control)
        return;
    if (auto* controller = boat->GetComponent<engine::CharacterController>())
        controller->SetEnabled(true);
    control->SetEnabled(true);
    boat->SetActive(true);
    playerControl = control;
    if (auto* stage = Family::StageControl::Instance.get(); stage && stage->myCamera)
        stage->myCamera->SetTarget(boat->transform().Find("CameraTarget"));
    if (gameClient)
        gameClient->Player = boat;
}

template <class Family>
void GameControl<Family>::InitMultiPlayerData() {
    // Reset before the request, so that a positive wait left from an earlier race is not taken for
    // the answer. askedForRaceData_ guards the second before this call, when such a value may
    // still be there.
    Family::Global::waitlength = -1;
    askedForRaceData_ = true;
    if (auto* client = Family::Client::Instance.get())
        client->SendGetRoomPlayerDataMsg(Family::Global::myRoomInfo.roomid);
}

template <class Family>
void GameControl<Family>::MultiPlayerStart() {
    const RoomMemberList& members = Family::Client::roomplayerList;
    const auto racing = std::count_if(members.begin(), members.end(), [](const RoomPlayer& member) {
        return member.status > ProtocolCommand::EPT_GAMESTART;
    });
    // With four members of whom three race, 3 < 4 keeps waiting; the next frame counts again.
    if (static_cast<std::size_t>(racing) < members.size())
        return;
    multiPlayerStart = true;
    if (auto* stage = Family::StageControl::Instance.get())
        stage->StartDuoRenGame();
}

template <class Family>
void GameControl<Family>::GameStart() {
    Family::Global::gameStart = true;
}

template <class Family>
void GameControl<Family>::CalculateGameTime() {
    gameTime += engine::Time::deltaTime();
    iGameTime = static_cast<int>(gameTime);
}

template <class Family>
void GameControl<Family>::SetRank() {
    // Sorting is done in ranklist because the order of roomplayerList is the seating. A result of
    // 0 leaves the last known rank in place.
    if (const int place = RankMembers(Family::Client::roomplayerList, ranklist))
        playerRank = place;
}

template <class Family>
void GameControl<Family>::JudgeGameOver() {
    if (!sendOver && playerControl) {
        // The target is in minutes and the clock in seconds: a target of 5 ends the race at 300 s.
        if (timeMode() && gameTime >= target() * 60) {
            sendOver = true;
            playerControl->ArriveTerminal();
            if (gameClient)
                gameClient->SendGameOver(gameTime);
            // The boat has stopped, but the race stays open until SetGetOver runs, through this
            // timer or an earlier call.
            Invoke("SetGetOver", kResultsWait);
        } else if (!timeMode() && playerControl->distance >= target()) {
            sendOver = true;
            // A distance race does not wait for results: the end view follows in this same frame.
            getOver = true;
            playerControl->ArriveTerminal();
            if (gameClient)
                gameClient->SendGameOver2();
        }
    }
    if (!getOver)
        return;
    if (timeMode()) {
        // getOver may be set before the own clock is up, and then the boat has not been stopped
        // yet. After a normal end this is a repeated call.
        if (playerControl)
            playerControl->ArriveTerminal();
        CancelInvoke("SetGetOver");
    }
    GameOver();
}

template <class Family>
void GameControl<Family>::GameOver() {
    Family::Global::gameOver = true;
    // getOver stays true, so lowering gameStart is what keeps Update from ending the race again
    // every frame.
    Family::Global::gameStart = false;
    if (auto* stage = Family::StageControl::Instance.get())
        stage->ShowEndView();
}

template <class Family>
void GameControl<Family>::SetGetOver() {
    getOver = true;
}

template <class Family>
float GameControl<Family>::GetCompleteProgress() {
    float done = 0;
    // Guards the division; without a positive target the progress is 0. A 10-minute target at 150
    // s gives 150 / 600 = 0.25.
    if (target() > 0) {
        if (timeMode())
            done = gameTime / (target() * 60);
        else if (playerControl)
            done = playerControl->distance / target();
    }
    // The last stroke can overshoot: 1020 m of 1000 m would be 1.02 and is capped at 1.
    progress = std::min(done, 1.f);
    return progress;
}

template <class Family>
std::string GameControl<Family>::GetGameTime() const {
    return gamekit::CommonGlobal::SetTimeFormatMS(static_cast<float>(iGameTime));
}

template <class Family>
void GameControl<Family>::BackToHall() {
    if (auto* client = Family::Client::Instance.get())
        client->SendOutRoomMsg();
    // Read before the scene is left, while the boat still exists; without a boat the earlier
    // lastDistance remains.
    if (playerControl)
        Family::Global::lastDistance = playerControl->distance;
    engine::SceneManager::LoadScene(RoomScenes::kLobby);
}

template <class Family>
void GameControl<Family>::LeaveWithoutSeat() {
    // The tip is a static, so it survives the scene change and the lobby can read it.
    Family::SceneControl::tipOnReturn = kNoSeatTip;
    BackToHall();
}

template <class Family>
bool GameControl<Family>::timeMode() const {
    return Family::Global::targetMode == TargetMode::Time;
}

template <class Family>
float GameControl<Family>::target() const {
    return static_cast<float>(Family::Global::targetValue);
}

}  // namespace rooms
