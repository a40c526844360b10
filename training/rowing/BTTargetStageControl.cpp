/*
 * Runs the stage from the count-in to the end, steered by the start, pause and over flags of
 * CommonGlobal. Start resets the device data and the run state, then launches StartTraining, which
 * plays the voice, counts down and sets the start flag. Update polls the machine from the first
 * frame but shows figures and collects speed samples only between start and over and while not
 * paused. The link banner is looked after in every state.
 */
#include "training/rowing/BTTargetStageControl.h"

#include "app/state/AppGlobal.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/text/TimeFormat.h"
#include "games/common/CommonGlobal.h"
#include "games/common/ObjectSwitch.h"
#include "games/common/StageEndFlags.h"
#include "training/rowing/BTTargetVoiceControl.h"

namespace rowing {
namespace {

using gamekit::CommonGlobal;

const gamekit::StageEndFlag registerIsOver{BTTargetStageControl::isOver};
const engine::ResetHook resetIsOver{[] { BTTargetStageControl::isOver = false; }};

constexpr float kStartClipAt = 0.5f;
// Counted from the start of the scene. The opening clip begins at 0.5 and is registered with 3
// seconds, so the count begins as it ends.
constexpr float kCountDownAt = 3.5f;
constexpr float kCountStep = 1;
constexpr float kSampleSeconds = 1;

void SetText(const engine::Ref<engine::UILabel>& label, std::int32_t value) {
    if (label)
        label->SetText(std::to_string(value));
}

}  // namespace

void BTTargetStageControl::Start() {
    Init();
    StartRoutine(StartTraining());
}

void BTTargetStageControl::Init() {
    AppGlobal::sportEvent = kSportEvent;
    KelvoDeviceAndroid::KelvoDataInit();
    CommonGlobal::InitData();
    CommonGlobal::start = false;
    CommonGlobal::over = false;
    // Samples of an earlier run would otherwise weigh on the new average.
    speedlist.clear();
    interval = 0;
    avgSpeed = 0;
    isOver = false;
}

engine::Routine BTTargetStageControl::StartTraining() {
    co_await engine::WaitForSeconds(kStartClipAt);
    if (BTTargetVoiceControl* voice = BTTargetVoiceControl::Instance.get())
        voice->VoiceStart();
    // Waits the remaining 3 seconds. "3" appears at 3.5, "2" at 4.5, "1" at 5.5 and "GO" at 6.5,
    // and the run starts at 7.5.
    co_await engine::WaitForSeconds(kCountDownAt - kStartClipAt);
    gamekit::SetActive(countTX, true);
    gamekit::SetActive(countsBG, true);
    gamekit::SetActive(counts[0], true);
    for (std::size_t i = 1; i < counts.size(); ++i) {
        co_await engine::WaitForSeconds(kCountStep);
        gamekit::SetActive(counts[i - 1], false);
        gamekit::SetActive(counts[i], true);
    }
    co_await engine::WaitForSeconds(kCountStep);
    gamekit::SetActive(counts.back(), false);
    gamekit::SetActive(countsBG, false);
    gamekit::SetActive(countTX, false);
    CommonGlobal::start = true;
    // Initialised again because Update has been reading the machine throughout the count-in.
    KelvoDeviceAndroid::KelvoDataInit();
    gamekit::SetActive(audios, true);
    gamekit::SetActive(turnOn, true);
    gamekit::SetActive(tx, true);
}

void BTTargetStageControl::Update() {
    KelvoDeviceAndroid::GetKeyData();
    KelvoDeviceAndroid::GetRowingData();
    // Tested first, so a pause holds back figures and samples even in a started run. The last
    // branch switches the music off once start is cleared and over is set.
    if (CommonGlobal::pause) {
        BTRunScreen::PauseMusic(audios);
    } else if (CommonGlobal::start && !CommonGlobal::over) {
        BTRunScreen::ResumeMusic(audios);
        SetData();
        SetAVGSpeed();
    } else if (!CommonGlobal::start && CommonGlobal::over && audios && audios->activeSelf()) {
        audios->SetActive(false);
    }
    SetBleControl();
}

void BTTargetStageControl::SetData() {
    // Comes before the labels, which read the KelvoGlobal values. The pace shown is the one
    // SetAVGSpeed worked out on the frame before.
    KelvoDeviceAndroid::CalculateStatistics();
    if (labelSpeed)
        labelSpeed->SetText(engine::text::Pace(avgSpeed));
    BTRunScreen::ShowHeart(heart, "wu");
    SetText(labelCalories, KelvoGlobal::calorie);
    SetText(labelForce, KelvoGlobal::pullforce);
    SetText(labelSPM, KelvoGlobal::tempo);
    SetText(labelCount, KelvoGlobal::rowingcount);
}

// Takes a speed sample about once a second and averages all samples of the run, so a long run
// reacts slowly to a change of speed.
void BTTargetStageControl::SetAVGSpeed() {
    interval += engine::Time::deltaTime();
    if (interval > kSampleSeconds) {
        speedlist.push_back(KelvoGlobal::playerDeviceSpeed);
        interval = 0;
    }
    float sum = 0;
    for (const float sample : speedlist) sum += sample;
    const float mean = speedlist.empty() ? 0 : sum / static_cast<float>(speedlist.size());
    // Despite its name, avgSpeed is a time per 500 metres: a mean of 2.5 metres a second gives 500
    // / 150 = 3.33 minutes. A mean of zero gives 0 and avoids the division.
    avgSpeed = mean > 0 ? 500 / (mean * 60) : 0;
}

void BTTargetStageControl::SetBleControl() const {
    // After the end a lost link no longer matters, so isOver keeps the banner away.
    BTRunScreen::ShowBanner(bleConncet, tx, !isOver && !KelvoGlobal::connect);
}

}  // namespace rowing
