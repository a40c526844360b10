/*
 * Drives the race screen of a room race for one Family. Awake resets the device data and labels
 * and shows the wait label; StartDuoRenGame hides that label and starts ReadyGo, whose countdown
 * ends with the start flag and GameStart. Update polls the device each frame, then either fills
 * the live labels and ranking, while gameStart is set, or handles the end view and the queued
 * likes. The race state stays in the family's Global, GameControl and Client, so the screen reads
 * it anew on each frame.
 */
#pragma once
// The members of StageControl; only the family's source that instantiates it includes this.

#include <string>

#include "app/state/AppGlobal.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/LabelMarkup.h"
#include "games/common/CommonGlobal.h"
#include "games/rooms/common/ButtonSendLike.h"
#include "games/rooms/common/GameControl.h"
#include "games/rooms/common/RoomRaceClient.h"
#include "games/rooms/common/RoomRaceGlobal.h"
#include "games/rooms/common/StageControl.h"

namespace rooms {

// A static member of a template, so each Family has a flag of its own, which outlives the single
// stage.
template <class Family>
bool StageControl<Family>::isOver = false;

namespace detail {

// An unset label is skipped, so callers may pass labels that the scene does not have.
inline void ShowText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

inline void ShowObject(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}  // namespace detail

template <class Family>
void StageControl<Family>::Awake() {
    Instance.Set(this);
    AppGlobal::sportEvent = kSportEvent;
    KelvoDeviceAndroid::KelvoDataInit();
    gamekit::CommonGlobal::InitData();
    detail::ShowText(labelTime, "00:00");
    // The list holds pointers because an initializer list copies its elements; this way no Ref is
    // copied.
    for (const auto* label : {&labelDistance, &labelSPM, &labelCalories, &labelBPM})
        detail::ShowText(*label, "0");
    WaitOtherPlayerInGame();
}

template <class Family>
void StageControl<Family>::OnDestroy() {
    Instance.Clear(this);
}

template <class Family>
void StageControl<Family>::Start() {
    pendingLikes.clear();
    // The static flag would otherwise carry over from an earlier race and keep ServerState and
    // SetBleControl from showing their notices.
    isOver = false;
}

template <class Family>
void StageControl<Family>::Update() {
    KelvoDeviceAndroid::GetKeyData();
    KelvoDeviceAndroid::GetRowingData();
    KeyEvent();
    ServerState();
    SetBleControl();
    // The return below leaves likes in the queue for as long as gameStart is set.
    if (Family::Global::gameStart) {
        UpdateGameInfo();
        UpdateRankView();
        SetData();
        return;
    }
    // In a distance race the end view fills as the others finish.
    const auto* game = Family::GameControl::Instance.get();
    if (Family::Global::targetMode == TargetMode::Distance && game && game->getOver)
        ShowEndView();
    // Comes after ShowEndView, which gives the toggles the user ids that SetZanUI searches for; a
    // like applied before that would match no row and be lost.
    ApplyPendingLikes();
}

template <class Family>
void StageControl<Family>::WaitOtherPlayerInGame() {
    if (waitLabel && !waitLabel->gameObject().activeSelf())
        waitLabel->gameObject().SetActive(true);
}

template <class Family>
void StageControl<Family>::StartDuoRenGame() {
    if (waitLabel)
        waitLabel->gameObject().SetActive(false);
    StartRoutine(ReadyGo());
}

// Takes 2.5 seconds: 0.5 before the camera is switched on, then 1 for each of the two signs. The
// waits suspend only this routine, so Update keeps running in between.
template <class Family>
engine::Routine StageControl<Family>::ReadyGo() {
    co_await engine::WaitForSeconds(0.5f);
    if (myCamera)
        myCamera->SetEnabled(true);
    detail::ShowObject(readyGoBg, true);
    detail::ShowObject(ready, true);
    co_await engine::WaitForSeconds(1);
    detail::ShowObject(ready, false);
    detail::ShowObject(go, true);
    co_await engine::WaitForSeconds(1);
    detail::ShowObject(go, false);
    detail::ShowObject(readyGoBg, false);
    // Runs a second time after Awake, because Update has been reading the device all through the
    // wait and the countdown. It has to come before the start flag and GameStart.
    KelvoDeviceAndroid::KelvoDataInit();
    gamekit::CommonGlobal::start = true;
    detail::ShowObject(audios, true);
    detail::ShowObject(rank, true);
    SetUserInfo();
    if (auto* game = Family::GameControl::Instance.get())
        game->GameStart();
}

template <class Family>
void StageControl<Family>::SetUserInfo() {
    // Only the unit depends on the mode, the value is not converted: 5 gives "5Min" in a time race
    // and 800 gives "800M" in a distance race.
    const bool timeRace = Family::Global::targetMode == TargetMode::Time;
    detail::ShowText(targetLabel, std::to_string(Family::Global::targetValue) + (timeRace ? "Min" : "M"));
}

// May be called again and again: the rows are refilled on each call, while the view itself is
// opened once.
template <class Family>
void StageControl<Family>::ShowEndView() {
    const RoomMemberList& members = Family::Client::roomplayerList;
    for (const RoomPlayer& member : members) {
        // Ranks count from 1 and rows from 0: rank 3 fills row 2, rank 0 gives -1 and is skipped,
        // as is a rank above kRows. The order of the member list does not matter.
        const int row = member.rank - 1;
        if (row < 0 || row >= kRows)
            continue;
        const auto r = static_cast<std::size_t>(row);
        // The name is text chosen by a player; escaping keeps markup in it from being read as
        // formatting.
        detail::ShowText(endNameLabels[r], engine::LabelMarkup::Escape(member.username));
        detail::ShowText(endDistanceLabels[r], std::to_string(engine::Mathf::RoundToInt(member.distance)));
        detail::ShowText(endTimeLabels[r], gamekit::CommonGlobal::SetTimeFormatMS(member.sportstime));
        if (endLike[r])
            endLike[r]->id = member.userid;
        // The row to show is found as the parent of its name label, so the label must stay a
        // direct child of the row object.
        if (endNameLabels[r]) {
            if (engine::Transform* rowObject = endNameLabels[r]->transform().parent())
                rowObject->gameObject().SetActive(true);
        }
    }
    if (endViewOpened_)
        return;
    endViewOpened_ = true;
    detail::ShowObject(audios, false);
    detail::ShowObject(endView, true);
}

// Moves the count of the first toggle with this id by one, kept between 0 and the number of set
// toggles. With 4 toggles a count of 4 stays 4 on a further like, and a count of 0 stays 0 when a
// like is taken back. An unknown id changes nothing.
template <class Family>
void StageControl<Family>::SetZanUI(std::int32_t id, std::int32_t like) {
    int toggles = 0;
    typename Family::ButtonSendLike* liked = nullptr;
    for (const auto& toggle : endLike) {
        if (!toggle)
            continue;
        // The loop does not stop at the match, since the upper limit needs the count of all set
        // toggles.
        ++toggles;
        if (!liked && toggle->id == id)
            liked = toggle.get();
    }
    if (liked)
        liked->ShowCount(like != 0 ? std::min(liked->likeCount + 1, toggles)
                                   : std::max(liked->likeCount - 1, 0));
}

template <class Family>
void StageControl<Family>::ApplyPendingLikes() {
    while (!pendingLikes.empty()) {
        // Copied, because pop_front destroys the element before SetZanUI uses it.
        const LikeEvent event = pendingLikes.front();
        pendingLikes.pop_front();
        SetZanUI(event.likeid, event.like);
    }
}

template <class Family>
void StageControl<Family>::ServerState() {
    // A missing client counts as not connected. As this runs each frame, the notice goes away by
    // itself after a reconnect.
    const auto* client = Family::Client::Instance.get();
    detail::ShowObject(gameServer, !isOver && !(client && client->connected()));
}

template <class Family>
void StageControl<Family>::SetBleControl() {
    detail::ShowObject(bleConncet, !isOver && !KelvoGlobal::connect);
}

template <class Family>
void StageControl<Family>::KeyEvent() {
    if (engine::Input::GetKeyUp(engine::KeyCode::F12))
        gamekit::CommonGlobal::keyControl = !gamekit::CommonGlobal::keyControl;
}

template <class Family>
void StageControl<Family>::UpdateGameInfo() {
    auto* game = Family::GameControl::Instance.get();
    if (!game)
        return;
    detail::ShowText(labelTime, game->GetGameTime());
    ShowMachineValues();
    const float done = game->GetCompleteProgress();
    if (completeProgress)
        completeProgress->SetValue(done);
}

template <class Family>
void StageControl<Family>::UpdateRankView() {
    const RoomMemberList& members = Family::Client::roomplayerList;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const RoomPlayer& member = members[i];
        const int row = member.rank - 1;
        if (row < 0 || row >= kRows)
            continue;
        const auto r = static_cast<std::size_t>(row);
        detail::ShowText(rankNameLabels[r], engine::LabelMarkup::Escape(member.username));
        detail::ShowText(rankDistanceLabels[r],
                         std::to_string(engine::Mathf::RoundToInt(member.distance)) + "m");
        // White is written as well as the own colour, because ranks change: a row that the user
        // has just left must lose the highlight.
        const engine::Color colour = IsOwnUser(member.userid) ? kOwnRowColor : engine::Color::white();
        for (const auto* label : {&rankLabels[r], &rankNameLabels[r], &rankDistanceLabels[r]})
            if (*label)
                (*label)->SetColor(colour);
        if (i < rankList.size())
            detail::ShowObject(rankList[i], true);
    }
}

template <class Family>
void StageControl<Family>::SetData() {
    KelvoDeviceAndroid::CalculateStatistics();
    // The cast cuts the fraction, so 120.9 shows as 120, while the ranking rounds the same
    // distance to 121.
    detail::ShowText(labelDistance, std::to_string(static_cast<int>(KelvoGlobal::playerStatistics.Distance)));
    ShowMachineValues();
}

// With any other sensor state the heart-rate label keeps its last text, which is the "0" from
// Awake until a first reading is shown.
template <class Family>
void StageControl<Family>::ShowMachineValues() {
    detail::ShowText(labelSPM, std::to_string(KelvoGlobal::tempo));
    detail::ShowText(labelCalories, std::to_string(KelvoGlobal::calorie));
    // The heart rate is fit to show with the sensor's state 0, or 2 (a heart-rate band).
    if (KelvoGlobal::shstate == 0 || KelvoGlobal::shstate == 2)
        detail::ShowText(labelBPM, std::to_string(KelvoGlobal::heartrate));
}

template <class Family>
void StageControl<Family>::SetTime() {
    // Adds one frame's duration per call, so it has to be called once per frame to keep pace with
    // real time.
    stageTime_ += engine::Time::deltaTime();
    detail::ShowText(labelTime, gamekit::CommonGlobal::SetTimeFormatMS(stageTime_));
}

}  // namespace rooms
