/*
 * Runs a rowing stage from set-up to result: Awake() resets the workout, Start() launches the
 * opening as a routine, and Update() polls the machine and refreshes the screen. What a frame does
 * hangs on CommonGlobal's start, over and pause; StartGame() raises start once the signs are gone.
 * The stage's own isOver_ is a latch that lets the result show once and keeps the banner away
 * afterwards.
 */
#include "games/common/RowingStage.h"

#include <string>

#include "app/state/AppGlobal.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "games/common/CommonGlobal.h"
#include "games/common/ObjectSwitch.h"

namespace gamekit {
namespace {

// A label that is not set is skipped, so a scene may leave out figures.
void SetText(const engine::Ref<engine::UILabel>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

// The heart rate is fit to show while the sensor reports 0, or 2 (a heart-rate band).
bool HeartRateShown() {
    return KelvoGlobal::shstate == 0 || KelvoGlobal::shstate == 2;
}

}  // namespace

// Both arguments are kept as references, so the table and the flag must outlive the stage.
RowingStage::RowingStage(const RowingStageTable& table, bool& isOver) : table_(table), isOver_(isOver) {}

void RowingStage::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("Init", &RowingStage::Init);
    table.Add("StartGame", &RowingStage::StartGame);
    table.Add("SetTime", &RowingStage::SetTime);
    table.Add("SetData", &RowingStage::SetData);
    table.Add("SetResult", &RowingStage::SetResult);
    table.Add("SetBleControl", &RowingStage::SetBleControl);
    table.Add("KeyEvent", &RowingStage::KeyEvent);
}

void RowingStage::Awake() {
    Init();
}

void RowingStage::Start() {
    StartRoutine(StartGame());
}

void RowingStage::Init() {
    AppGlobal::sportEvent = std::string(table_.sportEvent);
    KelvoDeviceAndroid::KelvoDataInit();
    CommonGlobal::InitData();
    InitGameData();
    SetText(labelTime, "00:00");
    for (const auto* label : {&labelDistance, &labelSPM, &labelCalories, &labelBPM}) SetText(*label, "0");
    gameTime = 0;
    // The flag lives outside the stage and may still be set from an earlier run; left so, it would
    // block both the result and the banner.
    isOver_ = false;
}

engine::Routine RowingStage::StartGame() {
    co_await engine::WaitForSeconds(kOpeningDelay);
    gamekit::SetActive(readyGoBg, true);
    gamekit::SetActive(ready, true);
    co_await engine::WaitForSeconds(kSignSeconds);
    gamekit::SetActive(ready, false);
    gamekit::SetActive(go, true);
    co_await engine::WaitForSeconds(kSignSeconds);
    gamekit::SetActive(go, false);
    gamekit::SetActive(readyGoBg, false);
    // Strokes rowed during the opening count for nothing.
    KelvoDeviceAndroid::KelvoDataInit();
    // Raised only after the machine's data is reset, since from here Update() counts statistics
    // and time.
    CommonGlobal::start = true;
    gamekit::SetActive(audios, true);
    ShowAtOpeningEnd();
}

void RowingStage::Update() {
    KelvoDeviceAndroid::GetKeyData();
    KelvoDeviceAndroid::GetRowingData();
    if (!CommonGlobal::pause) {
        if (CommonGlobal::start && !CommonGlobal::over) {
            KelvoDeviceAndroid::CalculateStatistics();
            SetTime();
            SetData();
            RunningStep();
        }
        // Needs start cleared as well as over set; with over alone the game stands still and no
        // result shows.
        if (table_.showsResult && !CommonGlobal::start && CommonGlobal::over)
            SetResult();
    }
    EveryFrameStep();
    SetBleControl();
    KeyEvent();
}

void RowingStage::SetTime() {
    // Adds one frame's time per call, so a second call in the same frame would make the clock run
    // fast.
    gameTime += engine::Time::deltaTime();
    SetText(labelTime, CommonGlobal::SetTimeFormatMS(gameTime));
}

void RowingStage::SetData() {
    // The cast cuts the fraction: 123.9 shows as 123.
    SetText(labelDistance, std::to_string(static_cast<long long>(KelvoGlobal::playerStatistics.Distance)));
    SetText(labelSPM, std::to_string(KelvoGlobal::tempo));
    SetText(labelCalories, std::to_string(KelvoGlobal::calorie));
    // In other sensor states the label keeps its last value.
    if (HeartRateShown())
        SetText(labelBPM, std::to_string(KelvoGlobal::heartrate));
}

void RowingStage::SetResult() {
    // Update() calls this in each unpaused frame after the end, so the latch stops repeats; it
    // also stops a result once the page button has set the flag.
    if (isOver_)
        return;
    gamekit::SetActive(audios, false);
    ShowResult();
    isOver_ = true;
}

void RowingStage::SetBleControl() {
    const bool wanted = !isOver_ && !KelvoGlobal::connect;
    // Switches the object only when its state differs, not in every frame.
    if (bleConncet && bleConncet->activeSelf() != wanted)
        bleConncet->SetActive(wanted);
}

void RowingStage::KeyEvent() {
    if (engine::Input::GetKeyUp(engine::KeyCode::F12))
        CommonGlobal::keyControl = !CommonGlobal::keyControl;
}

}  // namespace gamekit
