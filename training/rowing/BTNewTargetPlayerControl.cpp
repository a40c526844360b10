/*
 * Runs the active plan step by step: a frame sets up the step at pIndex if it is new, otherwise
 * advances it, and the end of a step moves pIndex on. A finished work group is added to the run's
 * totals and to BTGlobal::sportDataList, from which the record text is written anew. When no step
 * is left, EndPlan sets the shared start and over flags, which stop Update. Init has to run first,
 * with the plan already in BTGlobal::targetList. The lane's tiling, colour and animation follow
 * the device's speed and tempo in the same Update.
 */
#include "training/rowing/BTNewTargetPlayerControl.h"

#include <algorithm>

#include "app/backend/AppPhp.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/anim/Renderer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TimeFormat.h"
#include "engine/ui/UISprite.h"
#include "games/common/CommonGlobal.h"
#include "games/common/ObjectSwitch.h"
#include "games/common/TargetRunTotals.h"
#include "training/rowing/BTGlobal.h"
#include "training/rowing/BTPhp.h"
#include "training/rowing/BTTargetVoiceControl.h"
#include "training/rowing/BTTrainingTexts.h"

namespace rowing {
namespace {

using gamekit::CommonGlobal;
using gamekit::TargetRunTotals;

constexpr float kSampleSeconds = 1;
constexpr engine::Color kBlueLane{0.22745098f, 0.8392157f, 1.f, 1.f};
constexpr engine::Color kRedLane{1.f, 0.f, 0.f, 1.f};
// Speed 3.5 gives 0.55 + 0.75 = 1.3; from speed 7 on the tiling stays at 1.85.
constexpr float kTilingPerSpeed = 1.1f / 7;
constexpr float kTilingBase = 0.75f;
constexpr float kMostTiling = 1.85f;

void SetText(const engine::Ref<engine::UILabel>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

void Fill(const engine::Ref<engine::UIProgressBar>& bar, float value) {
    if (bar)
        bar->SetValue(value);
}

// A group that ends before its first sample has an empty list and a mean of 0.
float Mean(const std::vector<float>& samples) {
    float sum = 0;
    for (const float sample : samples) sum += sample;
    return samples.empty() ? 0 : sum / static_cast<float>(samples.size());
}

}  // namespace

void BTNewTargetPlayerControl::Init() {
    Instance.Set(this);
    pIndex = 0;
    // No step has index -1, so the first step counts as new and gets set up.
    pLastIndex = -1;
    pIndexSport = 0;
    pIndexCount = static_cast<std::int32_t>(BTGlobal::targetList.size());
    BTGlobal::sportDataList.clear();
    // A run set up anew makes a record of its own.
    BTGlobal::recordid.clear();
    BTGlobal::trainingrecord.clear();
    sportTime = 0;
    sportDistance = 0;
    sportCalories = 0;
    TargetRunTotals::ResetToDefaults();
    speedlist.clear();
    interval = 0;
    // Lets the first frame with a tempo under kRedTempo tint the lane blue, as SetColor acts only
    // when this flag has to flip.
    isMax = true;
}

void BTNewTargetPlayerControl::Update() {
    if (CommonGlobal::pause || !CommonGlobal::start || CommonGlobal::over)
        return;
    SetSpeed();
    // A plan without a step left (an empty one, or one whose last relax was skipped) ends here,
    // before a step past its end could be set up.
    if (PlanDone()) {
        EndPlan();
        return;
    }
    // Has to come before SetPeriodData, which works on the kind and length of step loaded here.
    SetPeriodChange();
    SetTotalTime();
    SetPeriodData();
    SetX();
    SetColor();
    SetPlayer();
}

// --- The sequencer -----------------------------------------------------------------------------

void BTNewTargetPlayerControl::SetSpeed() {
    speed = KelvoGlobal::playerDeviceSpeed;
    interval += engine::Time::deltaTime();
    // The time past the second is dropped, so samples lie slightly more than a second apart.
    // Sampling goes on during a relax too.
    if (interval > kSampleSeconds) {
        speedlist.push_back(KelvoGlobal::playerDeviceSpeed);
        interval = 0;
    }
}

void BTNewTargetPlayerControl::SetPeriodChange() {
    if (pIndex == pLastIndex)
        return;
    const BTGlobal::Target& step = BTGlobal::targetList[static_cast<std::size_t>(pIndex)];
    currentItem = step.targetTitle;
    currentValue = step.targetValue;
    const std::string value = engine::text::Shortest(currentValue);
    if (currentItem == "time" || currentItem == "distance") {
        const bool byTime = currentItem == "time";
        trainingModel = byTime ? TrainingModel::Time : TrainingModel::Distance;
        SetText(pStart, byTime ? "0min" : "0m");
        SetText(pEnd, value + (byTime ? "min" : "m"));
        Fill(progressFront, 0);
        // Drops the samples taken during a relax before this group, which would distort its mean
        // speed.
        speedlist.clear();
        interval = 0;
        // AdvanceGroup compares the device's distance with this step's own metres, so the device
        // figures have to start afresh for each group.
        KelvoDeviceAndroid::KelvoDataInit();
    } else if (currentItem == "relax") {
        trainingModel = TrainingModel::Relax;
        SetText(pStart, "0min");
        SetText(pEnd, value + "min");
        Fill(progressFront, 0);
        SetText(labelRelaxHint, "休息" + value + "分钟");
    }
    isChange = true;
    pLastIndex = pIndex;
}

void BTNewTargetPlayerControl::SetTotalTime() {
    // Counts relaxes and set-up frames too, unlike pGameTime.
    totalGameTime += engine::Time::deltaTime();
    SetText(labelTotalTime, engine::text::MinutesSeconds(totalGameTime));
}

void BTNewTargetPlayerControl::SetPeriodData() {
    // The frame in which a step was set up neither advances its clock nor tests its end.
    if (isChange) {
        pGameTime = 0;
        isChange = false;
        return;
    }
    pGameTime += engine::Time::deltaTime();
    if (trainingModel == TrainingModel::Relax)
        AdvanceRelax(pGameTime, currentValue);
    else if (AdvanceGroup(pGameTime, currentValue))
        CloseGroup();
    // Asked again after the step has advanced, so the result appears in the same frame that
    // finishes the last step.
    if (PlanDone())
        EndPlan();
}

void BTNewTargetPlayerControl::AdvanceRelax(float t, float v) {
    const float length = v * 60;
    Fill(progressFrontRelax, std::min(t / length, 1.f));
    const float left = length - t;
    // Adding 1 before the fraction is cut off rounds up: 59.5 s left shows 60s and 0.4 s shows 1s,
    // so 0s appears only at the end.
    SetText(labelRelaxTimeCount, left > 0 ? std::to_string(static_cast<std::int32_t>(left + 1)) + "s" : "0s");
    if (t > length) {
        ++pIndex;
        gamekit::SetActive(UIRelax, false);
        gamekit::SetActive(UIButtons, true);
    }
}

// Keeps the live figures for CloseGroup to save and returns true once the goal is passed: a 10
// minute group ends when t exceeds 600 s. The hint shows the figure that is not the goal, distance
// in a timed group and time in a distance group.
bool BTNewTargetPlayerControl::AdvanceGroup(float t, float v) {
    const float distance = KelvoGlobal::playerStatistics.Distance;
    sportTime = static_cast<std::int32_t>(t);
    sportDistance = distance;
    sportCalories = KelvoGlobal::calorie;
    const std::string group = "正在进行第" + std::to_string(pIndexSport + 1) + "组，";
    if (trainingModel == TrainingModel::Time) {
        Fill(progressFront, std::min(t / (v * 60), 1.f));
        SetText(labelHint, group + "划行距离[ffee00]" + engine::text::Fixed(sportDistance, 0) + "[-]米");
        return t > v * 60;
    }
    Fill(progressFront, std::min(distance / v, 1.f));
    SetText(labelHint, group + "划行时间[ffee00]" + engine::text::MinutesSeconds(t) + "[-]分钟");
    return distance > v;
}

// Saves the group before asking whether a step follows, so the last one is recorded too. In a
// five-step preset the group at index 2 is the second and opens the relax panel; the one at index
// 4 is the last and returns early, leaving the ending to SetPeriodData.
void BTNewTargetPlayerControl::CloseGroup() {
    const std::int32_t finished = pIndex;
    ++pIndex;
    ++pIndexSport;
    SavePeriodData();
    if (finished >= pIndexCount - 1)
        return;
    SetText(labelTitleHint, "第" + std::to_string(pIndexSport) + "组训练已完成！");
    gamekit::SetActive(UIRelax, true);
    gamekit::SetActive(UIButtons, false);
    if (BTTargetVoiceControl* voice = BTTargetVoiceControl::Instance.get())
        voice->VoiceRelax();
}

void BTNewTargetPlayerControl::EndPlan() {
    engine::Log::Info("rowing", "Over");
    // These two flags close the gate at the top of Update, so it does not end the plan again.
    CommonGlobal::start = false;
    CommonGlobal::over = true;
    gamekit::SetActive(pannelResult, true);
    gamekit::SetActive(pannelMain, false);
    if (BTTargetVoiceControl* voice = BTTargetVoiceControl::Instance.get())
        voice->VoiceEnd();
}

// Moves pIndex on whatever the current step is, so it is meant for a relax alone. The next running
// Update sets up the following step, or ends the plan if none is left.
void BTNewTargetPlayerControl::JumpRelax() {
    ++pIndex;
    gamekit::SetActive(UIRelax, false);
}

// --- The group close ---------------------------------------------------------------------------

void BTNewTargetPlayerControl::SavePeriodData() {
    const float meanSpeed = Mean(speedlist);
    SetText(labelRelaxTime, engine::text::MinutesSeconds(static_cast<float>(sportTime)));
    SetText(labelRelaxDistance, engine::text::Fixed(sportDistance, 0));
    SetText(labelRelaxCalories, std::to_string(sportCalories));
    SetText(labelRelaxSpeed, engine::text::Fixed(meanSpeed, 1));

    // Summing here relies on the device figures covering this group alone; figures running on from
    // earlier groups would be counted twice.
    TargetRunTotals::totalSportTime += sportTime;
    TargetRunTotals::totalSportDistance += sportDistance;
    TargetRunTotals::totalSportCalories += sportCalories;
    TargetRunTotals::totalSportCount += KelvoGlobal::rowingcount;

    // Has to precede SetJSONList, which writes the record from the whole list: after the second
    // group the text holds both.
    BTGlobal::sportDataList.push_back(
        {sportTime, sportDistance, static_cast<float>(sportCalories), meanSpeed});
    sportTime = 0;
    sportDistance = 0;
    sportCalories = 0;
    SetJSONList();
}

void BTNewTargetPlayerControl::SetJSONList() {
    BTGlobal::trainingrecord = BTTrainingTexts::RecordText(BTGlobal::sportDataList);
    if (BTPhp* php = BTPhp::Require("BTNewTargetPlayerControl"))
        php->SaveUserTrainingRecord();
    // The live statistics still hold the finished group alone: the upload carries its figures.
    if (AppPhp* php = AppPhp::Require("BTNewTargetPlayerControl"))
        StartRoutine(php->SaveStatistics());
}

// --- The lane ----------------------------------------------------------------------------------

void BTNewTargetPlayerControl::SetX() {
    // Alternates between two phases: one frame fixes a target from the current speed, and the
    // following frames ease towards it for durationXValue seconds. Speed changes in between wait
    // for the next target.
    if (!isChangeXValue) {
        targetTiling_X = speed <= 0 ? 0 : std::min(speed * kTilingPerSpeed + kTilingBase, kMostTiling);
        isChangeXValue = true;
        return;
    }
    timeXValue += engine::Time::deltaTime();
    if (timeXValue < durationXValue) {
        tiling_X = lastTiling_X +
                   (targetTiling_X - lastTiling_X) * curveXValue.Evaluate(timeXValue / durationXValue);
    } else {
        // Lands exactly on the target, which is also where the next ease starts.
        tiling_X = lastTiling_X = targetTiling_X;
        timeXValue = 0;
        isChangeXValue = false;
    }
    if (engine::Renderer* surface = pre ? pre->GetComponent<engine::Renderer>() : nullptr)
        surface->material().mainTextureScale = engine::Vector2(tiling_X, 1);
}

// Tints only when the tempo crosses kRedTempo; isMax remembers the side, so the colour is not
// written in every frame.
void BTNewTargetPlayerControl::SetColor() {
    if (KelvoGlobal::tempo < kRedTempo && isMax) {
        SetLaneTint(kBlueLane);
        isMax = false;
    } else if (KelvoGlobal::tempo >= kRedTempo && !isMax) {
        SetLaneTint(kRedLane);
        isMax = true;
    }
}

void BTNewTargetPlayerControl::SetLaneTint(const engine::Color& color) const {
    if (!pre)
        return;
    if (auto* surface = pre->GetComponent<engine::Renderer>())
        surface->material().color = color;
    // The front end draws the lane as its sprite.
    if (auto* sprite = pre->GetComponent<engine::UISprite>())
        sprite->SetColor(color);
}

// With a player present, this acts only when movement and animation disagree, so Play and Pause
// are not repeated while the two match.
void BTNewTargetPlayerControl::SetPlayer() {
    const bool moving = KelvoGlobal::playerDeviceSpeed > CommonGlobal::minSpeed;
    const bool paused = player && player->isPaused();
    if (moving && paused) {
        if (txRoad)
            txRoad->Play();
        // `paused` is true only with a player present, so no null test is needed here.
        player->Play();
        gamekit::SetActive(txBoWen, true);
    } else if (!moving && !paused) {
        if (txRoad)
            txRoad->Pause();
        if (player)
            player->Pause();
        gamekit::SetActive(txBoWen, false);
    }
}

}  // namespace rowing
