/*
 * Shows the race on screen: the live figures, the ranking rows, the end table and the landmark
 * panel. The Set...View methods collect the labels from the scene's rows, and the update methods
 * fill them by index from CSGameControl's sorted riders. Updates run only while gameStart is set,
 * so GameOver calls them directly for the last picture. Absent labels are skipped.
 */
#include "games/solo/citycycling/CSGameUIControl.h"

#include <algorithm>
#include <cmath>

#include "device/KelvoGlobal.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/LabelMarkup.h"
#include "games/common/CommonGlobal.h"
#include "games/solo/citycycling/CSBikePlayer.h"
#include "games/solo/citycycling/CSGameControl.h"
#include "games/solo/citycycling/CSGameGlobal.h"
#include "games/solo/citycycling/CSPlayerControl.h"

namespace citycycling {
namespace {

// Points at the shared lists without copying them.
struct Landmarks {
    const std::vector<std::string>* titles;
    const std::vector<std::string>* contents;
};

// The keys are those of CSBuildTrigger::CityName; another text gives null.
const Landmarks* LandmarksOf(const std::string& city) {
    static const Landmarks bj{&CSGameGlobal::buildingTitlesBJ, &CSGameGlobal::buildingContentsBJ};
    static const Landmarks qd{&CSGameGlobal::buildingTitlesQD, &CSGameGlobal::buildingContentsQD};
    static const Landmarks sc{&CSGameGlobal::buildingTitlesSC, &CSGameGlobal::buildingContentsSC};
    if (city == "BJ")
        return &bj;
    if (city == "QD")
        return &qd;
    if (city == "SC")
        return &sc;
    return nullptr;
}

template <class T>
void SetText(const engine::Ref<T>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

// Gives null past the end, so label lists shorter than the rows are harmless to the callers.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, std::size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

// Overload for the plain pointers that At returns.
void SetText(engine::UILabel* label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

std::string Metres(float metres) {
    return engine::text::Fixed(metres, 0);
}

// Gives null both for a missing child and for a child without the component.
template <class T>
T* ChildComponent(engine::Transform& row, const char* name) {
    engine::Transform* child = row.Find(name);
    return child ? child->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

void CSGameUIControl::Awake() {
    Instance.Set(this);
}

void CSGameUIControl::OnDestroy() {
    Instance.Clear(this);
}

void CSGameUIControl::Update() {
    if (!CSGameGlobal::gameStart)
        return;
    UpdateGameInfo();
    UpdateRankView();
}

void CSGameUIControl::UpdateGameInfo() {
    const CSGameControl* control = CSGameControl::Instance.get();
    SetText(speedLabel, engine::text::Fixed(KelvoGlobal::playerDeviceSpeed, 1));
    // This is the device's record since the start, while the progress bar below uses the rider's
    // own race distance.
    SetText(distanceLabel, Metres(KelvoGlobal::playerStatistics.Distance - CSGameGlobal::lastDistance));
    SetText(hrLabel, std::to_string(KelvoGlobal::heartrate));
    // The device figures above need no race controller; the rest does.
    if (!control)
        return;
    SetText(timeLabel, control->GetGameTime());
    SetText(rankLabel, std::to_string(control->playerRank));
    // The share of the course, at most 1: 1250 of 5000 gives 0.25.
    if (const CSPlayerControl* player = control->playerControl.get(); player && distanceProgress)
        distanceProgress->SetValue(std::min(player->distance / control->targetDistance, 1.f));
}

// Rows count from 0 and ranks from 1. The user's row gets "3" and the others alternate: with rank
// 2, rows 0 to 3 get "2", "3", "2", "1".
const char* CSGameUIControl::RowBackground(int row, int playerRank) {
    if (row + 1 == playerRank)
        return "3";
    return row % 2 == 1 ? "1" : "2";
}

void CSGameUIControl::UpdateRankView() {
    const CSGameControl* control = CSGameControl::Instance.get();
    if (!control)
        return;
    // The shorter list sets the limit, so neither spare rows nor spare riders are indexed out of
    // range.
    const std::size_t rows = std::min(rankBgSprites.size(), control->playerControls.size());
    for (std::size_t i = 0; i < rows; ++i) {
        if (engine::UISprite* sprite = rankBgSprites[i].get())
            sprite->SetSpriteName(RowBackground(static_cast<int>(i), control->playerRank));
        const CSBikePlayer* rider = control->playerControls[i].get();
        if (!rider)
            continue;
        // Names are escaped so that their characters are not read as label markup.
        SetText(At(rankNameLabels, i), engine::LabelMarkup::Escape(rider->playername));
        SetText(At(rankDistanceLabels, i), Metres(rider->distance));
    }
}

// Relies on the order left by SetRank, so the ranking must be final before this is called.
void CSGameUIControl::ShowEndView() {
    if (const CSGameControl* control = CSGameControl::Instance.get()) {
        const std::size_t rows = std::min(endNameLabels.size(), control->playerControls.size());
        for (std::size_t i = 0; i < rows; ++i) {
            const CSBikePlayer* rider = control->playerControls[i].get();
            if (!rider)
                continue;
            SetText(At(endNameLabels, i), engine::LabelMarkup::Escape(rider->playername));
            SetText(At(endDistanceLabels, i), Metres(rider->distance));
            // Whole seconds, rounded down as the race clock does: 754.8 counts as 754.
            SetText(At(endTimeLabels, i),
                    gamekit::CommonGlobal::SetTimeFormatMS(std::floor(rider->sportstime)));
        }
    }
    if (endView)
        endView->SetActive(true);
}

// An unknown city is ignored silently, while a bad index is logged. Both leave the panel as it
// was.
void CSGameUIControl::ShowBuildingIntroduce(const std::string& city, int index) {
    const Landmarks* landmarks = LandmarksOf(city);
    if (!landmarks)
        return;
    // Checked against both lists, since the same index reads a title and a content.
    if (index < 0 || static_cast<std::size_t>(index) >= landmarks->titles->size() ||
        static_cast<std::size_t>(index) >= landmarks->contents->size()) {
        engine::Log::Warning("citycycling", "no landmark " + std::to_string(index) + " in " + city);
        return;
    }
    // Ends a text still being typed before the label gets the new one.
    if (contentTE && contentTE->isActive())
        contentTE->Finish();
    SetText(titleLabel, (*landmarks->titles)[static_cast<std::size_t>(index)]);
    SetText(contentLabel, (*landmarks->contents)[static_cast<std::size_t>(index)]);
    if (introduceObj) {
        // Switching off first makes the activation take effect even when the panel is already open
        // from an earlier landmark.
        introduceObj->SetActive(false);
        introduceObj->SetActive(true);
    }
    // Comes after the new text is set, so typing starts from that text's beginning.
    if (contentTE)
        contentTE->ResetToBeginning();
}

void CSGameUIControl::SetRankView() {
    // Cleared first, so a repeated call rebuilds the lists instead of appending to them.
    rankBgSprites.clear();
    rankNameLabels.clear();
    rankDistanceLabels.clear();
    if (!rankContent)
        return;
    // Child order is rank order: the first child shows the leader. A missing label still adds an
    // empty entry, which keeps the three lists aligned by row.
    for (engine::Transform* row : rankContent->transform().children()) {
        rankBgSprites.emplace_back(ChildComponent<engine::UISprite>(*row, "BgSprite"));
        rankNameLabels.emplace_back(ChildComponent<engine::UILabel>(*row, "NameLabel"));
        rankDistanceLabels.emplace_back(ChildComponent<engine::UILabel>(*row, "DistanceLabel"));
    }
}

void CSGameUIControl::SetEndRankView() {
    endNameLabels.clear();
    endDistanceLabels.clear();
    endTimeLabels.clear();
    if (!endRank)
        return;
    // Collected as in SetRankView, but without backgrounds and with a time for each row.
    for (engine::Transform* row : endRank->transform().children()) {
        endNameLabels.emplace_back(ChildComponent<engine::UILabel>(*row, "NameLabel"));
        endDistanceLabels.emplace_back(ChildComponent<engine::UILabel>(*row, "DistanceLabel"));
        endTimeLabels.emplace_back(ChildComponent<engine::UILabel>(*row, "TimeLabel"));
    }
}

void CSGameUIControl::SetIntroduceView() {
    if (!introduceObj)
        return;
    titleLabel = ChildComponent<engine::UILabel>(introduceObj->transform(), "TitleLabel");
    contentLabel = ChildComponent<engine::UILabel>(introduceObj->transform(), "ContentLabel");
    // The typing effect sits on the same object as the content label, hence the same child name.
    contentTE = ChildComponent<engine::TypewriterEffect>(introduceObj->transform(), "ContentLabel");
}

}  // namespace citycycling
