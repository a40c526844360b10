/*
 * Runs a free rowing workout frame by frame from the shared device and game flags. Init resets
 * those flags and then Update reads the machine, decides whether the workout stands still and, if
 * not, refreshes music and figures. Two pauses work side by side: CommonGlobal::pause comes from
 * the exit dialog, while this class's own pause follows the machine's speed. The heart target is
 * handled apart from the workout, so the level can be chosen before the start.
 */
#include "training/rowing/BTFreeStageControl.h"

#include "app/kit/LoadURLTexture.h"
#include "app/state/AppGlobal.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Loop.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TimeFormat.h"
#include "games/common/CommonGlobal.h"
#include "games/common/ObjectSwitch.h"
#include "games/common/StageEndFlags.h"
#include "training/rowing/BTGlobal.h"

namespace rowing {
namespace {

using gamekit::CommonGlobal;

const gamekit::StageEndFlag registerIsOver{BTFreeStageControl::isOver};
// Both flags are static and outlive the component, so the hook sets them back along with the other
// process-wide state.
const engine::ResetHook resetStatics{[] {
    BTFreeStageControl::isOver = false;
    BTFreeStageControl::pause = false;
}};

constexpr engine::Color kOverTarget{1.f, 0.f, 0.f, 1.f};

}  // namespace

void BTFreeStageControl::Init() {
    AppGlobal::sportEvent = kSportEvent;
    KelvoDeviceAndroid::KelvoDataInit();
    CommonGlobal::InitData();
    CommonGlobal::start = false;
    CommonGlobal::over = false;
    BTGlobal::Init();
    isAudioStart = false;
    if (username)
        username->SetText(AppGlobal::username);
    if (!AppGlobal::headurl.empty())
        StartRoutine(LoadURLTexture::IELoadImage(headTexture, AppGlobal::headurl, true));
    // No level is -1, so the first HeartStrongLevel call is bound to write the level labels.
    heartLevel = -1;
    pause = false;
    isOver = false;
}

void BTFreeStageControl::Update() {
    KelvoDeviceAndroid::GetKeyData();
    KelvoDeviceAndroid::GetRowingData();
    if (CommonGlobal::pause) {
        BTRunScreen::PauseMusic(audios);
    } else {
        if (CommonGlobal::start && !CommonGlobal::over) {
            // Updating the pause first lets a new stroke resume the figures in the same frame.
            SetPause();
            if (!pause) {
                SetAudios();
                SetData();
            }
            BTRunScreen::ShowHeart(heart, "xin1");
        }
        HeartStrongLevel();
    }
    BTRunScreen::ShowBanner(bleConncet, nullptr, !KelvoGlobal::connect && !isOver);
}

void BTFreeStageControl::SetPause() {
    if (pause && KelvoGlobal::playerDeviceSpeed > kStandstill)
        pause = false;
    else if (!pause && KelvoGlobal::playerDeviceSpeed <= kStandstill)
        pause = true;
}

void BTFreeStageControl::SetAudios() {
    // The objects are activated once after Init; later frames only resume the music.
    if (!isAudioStart) {
        gamekit::SetActive(audios, true);
        gamekit::SetActive(turnOn, true);
        isAudioStart = true;
    }
    BTRunScreen::ResumeMusic(audios);
}

void BTFreeStageControl::SetData() const {
    // The statistics must be advanced before the labels read them, or the labels would show the
    // previous frame.
    KelvoDeviceAndroid::CalculateStatistics();
    const KelvoGlobal::Statistics& workout = KelvoGlobal::playerStatistics;
    if (labelForce)
        labelForce->SetText(std::to_string(KelvoGlobal::pullforce));
    if (spriteForce)
        spriteForce->SetFillAmount(
            KelvoGlobal::pullforce > 0 ? static_cast<float>(KelvoGlobal::pullforce) / maxForce : 0);
    if (labelCalories)
        labelCalories->SetText(std::to_string(KelvoGlobal::calorie));
    if (labelTime)
        labelTime->SetText(engine::text::MinutesSeconds(workout.Second));
    if (labelDistance)
        labelDistance->SetText(engine::text::Fixed(workout.Distance, 0));
}

void BTFreeStageControl::HeartStrongLevel() {
    // The clamp keeps the table index within 0 to 5 whatever the shared level holds.
    const std::int32_t level = std::clamp(BTGlobal::freeBPMLevel, 0, kLevels - 1);
    const HeartLevelRow& row = kHeartLevels[static_cast<std::size_t>(level)];
    const std::optional<int> maximum = BTRunScreen::MaxHeartRate();
    if (heartLevel != BTGlobal::freeBPMLevel) {
        HeartLevel(row, maximum);
        heartLevel = BTGlobal::freeBPMLevel;
    }
    // The colour is renewed on each call because the heart rate changes while the level stays.
    HeartLabelColor(row, maximum);
}

void BTFreeStageControl::HeartLevel(const HeartLevelRow& level, std::optional<int> maximum) {
    if (labelHeartLevel) {
        // Level 5 is the maximum itself; without an age there is no target to show.
        const bool whole = level.share == 1.f;
        // The target is cut to a whole number: a maximum of 185 at share 0.9 is 166.5 and shows as
        // 166.
        labelHeartLevel->SetText(
            !maximum ? "--"
            : whole  ? std::to_string(*maximum)
                     : std::to_string(static_cast<int>(static_cast<float>(*maximum) * level.share)));
    }
    if (labelSportLevel)
        labelSportLevel->SetText(level.percent);
}

void BTFreeStageControl::HeartLabelColor(const HeartLevelRow& level, std::optional<int> maximum) const {
    if (!heart.labelHeart)
        return;
    // The comparison uses the uncut target, so with 166.5 a rate of 166 stays white and 167 turns
    // red; without a maximum the label is always white.
    const bool over =
        maximum && static_cast<float>(KelvoGlobal::heartrate) > static_cast<float>(*maximum) * level.share;
    heart.labelHeart->SetColor(over ? kOverTarget : engine::Color::white());
}

}  // namespace rowing
