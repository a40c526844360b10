/*
 * Shows the rowing race on labels, reading the device values, the race control and the client's
 * member list each frame. While the race runs, Update refreshes the player's figures and the live
 * ranking; after a distance race it fills and opens the end view instead. Both rankings place
 * members by rank, in label arrays that can be collected from the scene by child name. The
 * countdown calls are passed on to the countdown component.
 */
#include "games/rooms/olderrowing/BGDRGameUIControl.h"

#include "app/state/AppGlobal.h"
#include "device/KelvoGlobal.h"
#include "engine/math/Mathf.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/LabelMarkup.h"
#include "games/common/CommonGlobal.h"
#include "games/rooms/olderrowing/BGDRClient.h"
#include "games/rooms/olderrowing/BGDRGameControl.h"
#include "games/rooms/olderrowing/BGDRGlobal.h"

namespace olderrowing {
namespace {

// Takes care of unset labels for the callers below, so they can pass any label without a check.
void Show(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

std::string WholeMetres(float metres) {
    return std::to_string(engine::Mathf::RoundToInt(metres));
}

// The row of a member by its live place, if the display has one.
template <std::size_t N>
const engine::Ref<engine::UILabel>* RowOf(const std::array<engine::Ref<engine::UILabel>, N>& labels,
                                          const rooms::RoomPlayer& member) {
    // Ranks count from 1 and rows from 0, so rank 1 gives row 0. A rank of 0 gives -1, and that or
    // a rank beyond the last row gives null, which callers skip.
    const int row = member.rank - 1;
    return row >= 0 && row < static_cast<int>(N) ? &labels[static_cast<std::size_t>(row)] : nullptr;
}

// The child of `parent` named `name` under each of its rows, in order.
template <std::size_t N>
void FillRowLabels(const engine::Ref<engine::GameObject>& parent, const char* name,
                   std::array<engine::Ref<engine::UILabel>, N>& labels) {
    if (!parent)
        return;
    // `i` counts the labels found, not the rows passed: a row without such a child uses no slot,
    // and the next match takes it.
    std::size_t i = 0;
    for (engine::Transform* row : parent->transform().children()) {
        // Rows beyond the array's size are left out.
        if (i == N)
            break;
        if (engine::Transform* label = row->Find(name))
            labels[i++] = label->gameObject().GetComponent<engine::UILabel>();
    }
}

}  // namespace

void BGDRGameUIControl::Awake() {
    Instance.Set(this);
}

void BGDRGameUIControl::OnDestroy() {
    Instance.Clear(this);
}

void BGDRGameUIControl::Start() {
    SetUserInfo();
}

void BGDRGameUIControl::Update() {
    if (BGDRGlobal::gameStart) {
        UpdateGameInfo();
        UpdateRankView();
        return;
    }
    // Reached only while the race is not running. From the moment `getOver` is set this repeats
    // every frame, so later changes in the member list still reach the end view.
    const auto* game = BGDRGameControl::Instance.get();
    if (BGDRGlobal::targetMode == rooms::TargetMode::Distance && game && game->getOver)
        ShowEndView();
}

void BGDRGameUIControl::SetUserInfo() {
    // Names come from users, so they are escaped to keep their characters from being read as label
    // markup.
    Show(nameLabel, engine::LabelMarkup::Escape(AppGlobal::username));
    // The unit follows the mode: a target of 10 reads "10MIN" in a time race and "10M" otherwise.
    const bool timeRace = BGDRGlobal::targetMode == rooms::TargetMode::Time;
    Show(targetLabel, std::to_string(BGDRGlobal::targetValue) + (timeRace ? "MIN" : "M"));
}

void BGDRGameUIControl::UpdateGameInfo() {
    // These three come straight from the device state, so they are refreshed even when no race
    // control exists.
    Show(speedLabel, engine::text::Fixed(KelvoGlobal::playerDeviceSpeed, 1));
    Show(hrLabel, std::to_string(KelvoGlobal::heartrate));
    Show(calorieLabel, std::to_string(KelvoGlobal::calorie));
    auto* game = BGDRGameControl::Instance.get();
    if (!game)
        return;
    // The player's boat is checked separately, so without it the time, progress and rank still
    // update.
    if (game->playerControl)
        Show(distanceLabel, WholeMetres(game->playerControl->distance));
    Show(timeLabel, game->GetGameTime());
    if (completeProgress)
        completeProgress->SetValue(game->GetCompleteProgress());
    Show(rankLabel, std::to_string(game->playerRank));
}

void BGDRGameUIControl::UpdateRankView() {
    // The list needs no sorting, since each member goes to the row of its own rank. If two share a
    // rank, the later one in the list is what the row shows.
    for (const rooms::RoomPlayer& member : BGDRClient::roomplayerList) {
        if (const auto* name = RowOf(rankNameLabels, member))
            Show(*name, engine::LabelMarkup::Escape(member.username));
        if (const auto* distance = RowOf(rankDistanceLabels, member))
            Show(*distance, WholeMetres(member.distance));
    }
}

void BGDRGameUIControl::ShowEndView() {
    for (const rooms::RoomPlayer& member : BGDRClient::roomplayerList) {
        if (const auto* name = RowOf(endNameLabels, member))
            Show(*name, engine::LabelMarkup::Escape(member.username));
        if (const auto* distance = RowOf(endDistanceLabels, member))
            Show(*distance, WholeMetres(member.distance));
        // Each column is looked up on its own, so the three arrays may differ in length.
        if (const auto* time = RowOf(endTimeLabels, member))
            Show(*time, gamekit::CommonGlobal::SetTimeFormatMS(member.sportstime));
    }
    // The rows are filled before the view is switched on, so it opens with the results in place.
    if (endView)
        endView->SetActive(true);
}

// Both passes walk the same rows, so a name and a distance at the same index belong together as
// long as every row has both children.
void BGDRGameUIControl::SetRankView() {
    FillRowLabels(rankContent, "NameLabel", rankNameLabels);
    FillRowLabels(rankContent, "DistanceLabel", rankDistanceLabels);
}

void BGDRGameUIControl::SetEndRankView() {
    FillRowLabels(endRank, "NameLabel", endNameLabels);
    FillRowLabels(endRank, "DistanceLabel", endDistanceLabels);
    FillRowLabels(endRank, "TimeLabel", endTimeLabels);
}

void BGDRGameUIControl::StartCountdown(int counts) {
    if (!countdownScript)
        return;
    // The countdown switches its own object off when it finishes, so it has to be switched on
    // again before it can run.
    countdownScript->gameObject().SetActive(true);
    countdownScript->StartCountdown(counts);
}

void BGDRGameUIControl::StartWaitCountdown(float counts) {
    if (!countdownScript)
        return;
    // Needed here too, because the wait is counted in the component's Update.
    countdownScript->gameObject().SetActive(true);
    countdownScript->StartWaitCountdown(counts);
}

}  // namespace olderrowing
