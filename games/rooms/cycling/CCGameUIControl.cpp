/*
 * Shows the live figures in every frame of the race and refreshes the ranking at the slower pace
 * of rankInterval. Everything ranked is drawn from rankList, a working copy that Ranking brings up
 * to date from CCClient's player list before it is shown. At the end an overlay comes first and
 * ShowEndView hides it after a delay; then showEnd is set, by ShowEndView in a time race and by
 * DistanceRaceEndCheck in a distance race. The next ranking tick with showEnd set fills and opens
 * the end panel.
 */
#include "games/rooms/cycling/CCGameUIControl.h"

#include <algorithm>

#include "app/state/AppGlobal.h"
#include "device/KelvoGlobal.h"
#include "engine/camera/Camera.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/text/NumberFormat.h"
#include "games/rooms/common/RaceRanking.h"
#include "games/rooms/common/RoomMembers.h"
#include "games/rooms/cycling/CCClient.h"
#include "games/rooms/cycling/CCGameControl.h"
#include "games/rooms/cycling/CCGameGlobal.h"
#include "games/rooms/cycling/CCProtocolCommand.h"

namespace cyclingrooms {
namespace {

using engine::text::Fixed;
using Member = ClientData::CCRoomPlayer;

constexpr float kTipLength = 3;

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

// Gives null when the child or its label is missing; SetText skips such a label, so a row may lack
// some of its parts.
engine::UILabel* ChildLabel(engine::GameObject& row, const char* child) {
    engine::Transform* found = row.transform().Find(child);
    return found ? found->gameObject().GetComponent<engine::UILabel>() : nullptr;
}

bool DistanceRace() {
    return CCGameGlobal::mode == CCMode::Distance;
}

// Either sign is enough: a rider at 10.02 km of 10 counts as finished even before the status says
// so.
bool Finished(const Member& member) {
    return member.status == CCProtocolCommand::EPT_GAMEOVER2 ||
           member.distance >= static_cast<float>(CCGameGlobal::target);
}

// The distance a member counts with: in a distance race a finisher stands at the line, so that
// finishers rank by their times (a rider's own count runs on past the line until it stops).
Member RankedEntry(const Member& member) {
    // A copy is changed, so the shared player list keeps the real distance. With a 10 km target,
    // 10.03 and 10.01 both become 10 and tie.
    Member entry = member;
    const auto target = static_cast<float>(CCGameGlobal::target);
    if (DistanceRace() && target > 0)
        entry.distance = std::min(entry.distance, target);
    return entry;
}

}  // namespace

void CCGameUIControl::RegisterMethods(engine::MethodTable& table) {
    engine::Component::RegisterMethods(table);
    table.Add("ShowEndView", &CCGameUIControl::ShowEndView);
    table.Add("HidePlayerTip", &CCGameUIControl::HidePlayerTip);
}

void CCGameUIControl::Awake() {
    Instance.Set(this);
    for (std::size_t r = 0; r < gameRankItems.size(); ++r) {
        engine::GameObject* row = gameRankItems[r].get();
        if (!row)
            continue;
        rankLabels[r] = ChildLabel(*row, "RankLabel");
        rankNameLabels[r] = ChildLabel(*row, "UsernameLabel");
        rankDsitanceLabels[r] = ChildLabel(*row, "DistanceLabel");
    }
    rankList.clear();
}

void CCGameUIControl::Start() {
    dis = 0;
    cal = 0;
    if (rankParent)
        rankParent->SetActive(true);
}

void CCGameUIControl::OnDestroy() {
    CancelInvoke("ShowEndView");
    Instance.Clear(this);
}

void CCGameUIControl::Update() {
    // Before the start neither flag is set and only the ranking below runs.
    if (CCGameGlobal::gameStart)
        UpdateLiveValues();
    else if (CCGameGlobal::gameOver)
        DistanceRaceEndCheck();
    rankTime += engine::Time::deltaTime();
    if (rankTime < rankInterval)
        return;
    // Set to zero rather than reduced by the interval, so the overshoot is dropped and a long
    // frame does not cause several refreshes in a row.
    rankTime = 0;
    if (!showEnd) {
        UpdateRankRows();
        return;
    }
    // This part repeats at each tick until FillEndPanel switches the component off, so the camera
    // and the panel are touched only if they are still in the old state.
    if (engine::Camera* eye = engine::Camera::main(); eye && eye->gameObject().activeSelf())
        eye->gameObject().SetActive(false);
    // Filled before the panel opens, so it does not appear with old rows. If this call disables
    // the component, the rest of this Update still runs and opens the panel.
    FillEndPanel();
    if (endpanel_multi && !endpanel_multi->activeSelf()) {
        if (backButton)
            backButton->SetActive(false);
        endpanel_multi->SetActive(true);
    }
}

void CCGameUIControl::StartCountdown(int counts) {
    if (!countdownScript)
        return;
    countdownScript->gameObject().SetActive(true);
    countdownScript->StartCountdown(counts);
}

void CCGameUIControl::StartWaitCountdown(float seconds) {
    if (!countdownScript)
        return;
    if (!countdownScript->gameObject().activeSelf())
        countdownScript->gameObject().SetActive(true);
    countdownScript->StartWaitCountdown(seconds);
}

void CCGameUIControl::UpdateLiveValues() {
    const float speed = KelvoGlobal::playerDeviceSpeed;
    // Metres to kilometres: 2345 m is shown as 2.345.
    dis = KelvoGlobal::playerStatistics.Distance / 1000;
    cal = KelvoGlobal::playerStatistics.Calories;
    // The end rules and the reports to the server read these statics, so a distance race depends
    // on this method to end. CCGameControl runs before the HUD and therefore sees the distance of
    // the frame before.
    CCGameGlobal::distance = dis;
    CCGameGlobal::calories = cal;
    const CCGameControl* game = CCGameControl::Instance.get();
    const float clock = game ? game->gameTime : 0;
    SetText(speedLabel, Fixed(speed, 1));
    SetText(timeLabel, CCGameGlobal::GetGameTime(clock));
    SetText(hrLabel, std::to_string(KelvoGlobal::heartrate));
    SetText(distanceLabel, Fixed(dis, 3));
    SetText(calorieLabel, Fixed(cal, 1));
    // The bar shows progress in the unit of the mode: 2.5 km of 10 and 150 s of 600 both fill a
    // quarter.
    const auto target = static_cast<float>(CCGameGlobal::target);
    // A race without a target is as good as done.
    if (targetSprite)
        targetSprite->SetFillAmount(target <= 0 ? 1 : (DistanceRace() ? dis : clock) / target);
    if (speedSprite)
        speedSprite->SetFillAmount(speed / kTopSpeed);
}

void CCGameUIControl::Ranking() {
    const auto& members = CCClient::roomplayerList;
    const CCGameControl* game = CCGameControl::Instance.get();
    for (const Member& member : members) {
        // Only riders with a figure race: a member past the eighth gets no row.
        if (game && game->seats.FigureOf(member.userid) < 0)
            continue;
        bool listed = false;
        // Matching by user id keeps one entry per rider. The merge erases nothing, so a rider who
        // drops out of the player list is not removed by it.
        for (Member& entry : rankList) {
            if (entry.userid != member.userid)
                continue;
            entry = RankedEntry(member);
            listed = true;
        }
        if (!listed)
            rankList.push_back(RankedEntry(member));
    }
    rooms::SortByPlace(rankList, members.size());
}

void CCGameUIControl::UpdateRankRows() {
    Ranking();
    for (std::size_t r = 0; r < gameRankItems.size(); ++r) {
        engine::GameObject* row = gameRankItems[r].get();
        if (!row || rowGone_[r])
            continue;
        if (r >= rankList.size()) {
            // A row without an entry is retired: rowGone_ makes later ticks pass it by, even if
            // the list grows.
            row->SetActive(false);
            rowGone_[r] = true;
            continue;
        }
        const Member& entry = rankList[r];
        SetText(rankNameLabels[r], entry.username);
        SetText(rankDsitanceLabels[r], Fixed(entry.distance, 3) + "km");
        // Riders move between rows, so the colour is set at each refresh, white included;
        // otherwise the own colour would stay behind on a row the user has left.
        const engine::Color colour = rooms::IsOwnUser(entry.userid) ? kOwnColor : engine::Color::white();
        for (const auto* labels : {&rankLabels, &rankNameLabels, &rankDsitanceLabels})
            if (engine::UILabel* label = (*labels)[r].get())
                label->SetColor(colour);
    }
}

void CCGameUIControl::ShowEndEffect() {
    // Update stopped refreshing when gameStart was cleared, so the final values are taken here.
    UpdateLiveValues();
    if (endEffect) {
        if (rankParent)
            rankParent->SetActive(false);
        if (backButton)
            backButton->SetActive(false);
        endEffect->SetActive(true);
    }
    Invoke("ShowEndView", kEndViewDelay);
}

void CCGameUIControl::ShowEndRank() {
    UpdateLiveValues();
    if (endRank) {
        // Brings the order up to date first, since the last tick may be almost a whole interval
        // old.
        Ranking();
        const auto own = std::find_if(rankList.begin(), rankList.end(),
                                      [](const Member& entry) { return rooms::IsOwnUser(entry.userid); });
        if (own != rankList.end()) {
            // The place is the index plus one, so the first entry reads 1. Without an own entry
            // the overlay stays hidden, but the delayed ShowEndView still runs.
            if (engine::UILabel* label = ChildLabel(*endRank, "RankLabel"))
                label->SetText("第 " + std::to_string(own - rankList.begin() + 1) + " 名");
            endRank->SetActive(true);
        }
    }
    Invoke("ShowEndView", kEndViewDelay);
}

void CCGameUIControl::ShowEndView() {
    for (const auto* shown : {&endEffect, &endRank})
        if (Shown(*shown))
            (*shown)->SetActive(false);
    // In a distance race others may still be riding, so there the decision is left to
    // DistanceRaceEndCheck.
    if (!DistanceRace())
        showEnd = true;
}

bool CCGameUIControl::Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

void CCGameUIControl::DistanceRaceEndCheck() {
    // The panel waits until the overlays are gone, so that the user sees the effect or rank for
    // its full time.
    if (!DistanceRace() || showEnd || Shown(endEffect) || Shown(endRank))
        return;
    const auto& members = CCClient::roomplayerList;
    // Only another rider who has set off and not finished holds the panel back. With a 10 km
    // target, one at 4.2 km does and one still at 0 does not.
    const bool onTheWay = std::any_of(members.begin(), members.end(), [](const Member& member) {
        return !rooms::IsOwnUser(member.userid) && !Finished(member) && member.distance > 0;
    });
    // The search finds nobody in an empty list, so without the first test losing the list would
    // open the panel.
    if (!members.empty() && !onTheWay)
        showEnd = true;
}

void CCGameUIControl::FillEndPanel() {
    Ranking();
    const CCGameControl* game = CCGameControl::Instance.get();
    const float finalTime = game ? game->multiGameTime : 0;
    // The first filled row decides whether filling goes on. If its rider has finished, stopRefill
    // is set and later rows do not take it back; if not, allFinishedSoFar turns false and the
    // panel is filled again at the next tick. A time race stops after its first fill with entries.
    bool allFinishedSoFar = true;
    bool stopRefill = false;
    for (std::size_t k = 0; k < endRankItems.size(); ++k) {
        engine::GameObject* row = endRankItems[k].get();
        if (!row)
            continue;
        // Set both ways, so a refill can bring back a row that had no entry before.
        row->SetActive(k < rankList.size());
        if (k >= rankList.size())
            continue;
        const Member& entry = rankList[k];
        SetText(endNameLabels[k], entry.username);
        SetText(endDsitanceLabels[k], Fixed(entry.distance, 3));
        // In a distance race each rider has a time of their own; in a time race all share the
        // race's final time.
        SetText(endTimeLabels[k],
                CCGameGlobal::GetGameTimeChn(DistanceRace() ? entry.sportstime : finalTime));
        if (rooms::IsOwnUser(entry.userid))
            MarkOwnRow(*row);
        // A distance race fills again while a rider ahead of the finished ones still rides.
        if (DistanceRace() && !Finished(entry))
            allFinishedSoFar = false;
        else if (allFinishedSoFar)
            stopRefill = true;
    }
    // Disabling the component ends its Update, and with it the ranking ticks that would fill the
    // panel again.
    if (stopRefill)
        SetEnabled(false);
}

void CCGameUIControl::MarkOwnRow(engine::GameObject& row) {
    // One marker is made and then moved from row to row, so a refill that changes the user's place
    // takes it along instead of leaving a second one behind.
    if (!myRankMarker_ && !txMyRank.empty())
        myRankMarker_ = engine::Templates::Instantiate(txMyRank, &row.transform());
    engine::GameObject* marker = myRankMarker_.get();
    if (!marker)
        return;
    marker->transform().SetParent(&row.transform(), false);
    // Place and scale are reset after the move, so the marker sits at the new row's own origin at
    // normal size.
    marker->transform().SetLocalPosition(engine::Vector3::zero());
    marker->transform().SetLocalScale(engine::Vector3::one());
    marker->SetActive(true);
}

void CCGameUIControl::ShowPlayerTip(const std::string& text) {
    if (!playerTip)
        return;
    playerTip->SetText(text);
    playerTip->gameObject().SetActive(true);
    // The pending hide belongs to the tip before. A second tip 1 s after the first would otherwise
    // vanish after 2 s instead of 3.
    CancelInvoke("HidePlayerTip");
    Invoke("HidePlayerTip", kTipLength);
}

void CCGameUIControl::HidePlayerTip() {
    if (playerTip)
        playerTip->gameObject().SetActive(false);
}

// Finds the labels that FillEndPanel writes to; a child that is not there leaves an empty label.
void CCGameUIControl::SetEndItem() {
    for (std::size_t k = 0; k < endRankItems.size(); ++k) {
        engine::GameObject* row = endRankItems[k].get();
        if (!row)
            continue;
        endNameLabels[k] = ChildLabel(*row, "UsernameLabel");
        endDsitanceLabels[k] = ChildLabel(*row, "DistanceLabel");
        endTimeLabels[k] = ChildLabel(*row, "TimeLabel");
    }
}

void CCGameUIControl::SortUserid() {
    // Replaces the order by place in the same list; the next Ranking sorts by place again.
    std::stable_sort(rankList.begin(), rankList.end(),
                     [](const Member& a, const Member& b) { return a.userid < b.userid; });
}

}  // namespace cyclingrooms
