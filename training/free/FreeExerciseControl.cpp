/*
 * Drives the screen of a free workout: every frame it polls the machine, advances the statistics,
 * then refreshes the figures and charts. What differs between bicycle and ski machine sits in a
 * FreeMachine record: the poll, the statistics step and the scene to return to. The resistance
 * level is held here and sent to the device on each change and again whenever a connection comes
 * up.
 */
#include "training/free/FreeExerciseControl.h"

#include "app/kit/KelvoButtonBase.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/text/NumberFormat.h"
#include "games/common/CommonGlobal.h"

namespace freetraining {
namespace {

void SetText(const engine::Ref<engine::UILabel>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

// Two decimals below 10 km, one below 100 km, none from there on.
std::string DistanceText(float metres) {
    const float km = metres * 0.001f;
    // The limits are compared in metres: 2500 gives "2.50", 12500 gives "12.5" and 120000 gives
    // "120".
    if (metres < 10000)
        return engine::text::Fixed(km, 2);
    if (metres < 100000)
        return engine::text::Fixed(km, 1);
    return engine::text::Fixed(km, 0);
}

}  // namespace

// The lambda fixes the argument, so that the step can be called without one for either machine.
const FreeMachine BikeFreeCyclingControl::kMachine = {
    &KelvoDeviceAndroid::GetBicycleData, [] { KelvoDeviceAndroid::CalculateBicycleStatistics(1); },
    "BikeTrainSelectScene"};
const FreeMachine SkiFreeExerciseControl::kMachine = {&KelvoDeviceAndroid::GetSkiMachineData,
                                                      [] { KelvoDeviceAndroid::CalculateSkiStatistics(1); },
                                                      "AppScene"};

void FreeExerciseControl::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("AddResistance", &FreeExerciseControl::AddResistance);
    table.Add("ReduceResistance", &FreeExerciseControl::ReduceResistance);
    table.Add("ChangeSound", &FreeExerciseControl::ChangeSound);
    table.Add("ChangeChart", &FreeExerciseControl::ChangeChart);
    table.Add("ShowQuitEnsure", &FreeExerciseControl::ShowQuitEnsure);
    table.Add("Back", &FreeExerciseControl::Back);
}

void FreeExerciseControl::Start() {
    // A new run for the kit's parts of the screen (the once-per-run upload of its end panel).
    gamekit::CommonGlobal::InitData();
    KelvoDeviceAndroid::InitStatistics();
    // Restarts the clock with which InitScene then prepares the charts, so it has to come first.
    InitData();
    InitScene();
}

// The order matters: the figures are read after this frame's poll and statistics step, and
// UpdateData stores the power that UpdateChart plots.
void FreeExerciseControl::Update() {
    machine_.poll();
    machine_.statisticsStep();
    UpdateData();
    UpdateChart();
    ResetResistance();
}

void FreeExerciseControl::InitData() {
    curTime = 0;
    resistance = 0;
    playSound = true;
    if (audioSource)
        audioSource->Play();
    maxHeartrate = 0;
    power = 0;
    // A machine that is already connected therefore counts as new, and the first Update sends it
    // the starting resistance of 0.
    lastConnect = false;
    clock.Restart();
}

void FreeExerciseControl::InitScene() {
    for (engine::LineChart* each : {chart.get(), powerChart.get()})
        if (each)
            clock.PrepareChart(*each);
    if (hrChartObj)
        hrChartObj->SetActive(false);
    if (powerChartObj)
        powerChartObj->SetActive(true);
}

void FreeExerciseControl::UpdateData() {
    const KelvoGlobal::Statistics& workout = KelvoGlobal::playerStatistics;
    ShowTime(workout.Second);
    ShowHeartRate();
    SetText(distanceLabel, DistanceText(workout.Distance));
    // The target is in kilometres: 2500 m towards a target of 5 sets the bar to 0.5.
    if (distanceProgress)
        distanceProgress->SetValue(workout.Distance * 0.001f / static_cast<float>(targetDistance));
    SetText(speedLabel, engine::text::Fixed(KelvoGlobal::playerDeviceSpeed, 1));
    SetText(calorieLabel, engine::text::Fixed(workout.Calories, 0) + "kcal");
    SetText(resistanceLabel, std::to_string(resistance));
    power = KelvoDeviceAndroid::CalculatePower();
    SetText(powerLabel, engine::text::Fixed(power, 0));
}

void FreeExerciseControl::ShowTime(float seconds) {
    // Fractions of a second are dropped: 3725.9 becomes 3725, so hour 1, minute 62 - 60 = 2 and
    // second 5, shown as "01:02:05".
    const auto s = static_cast<std::int32_t>(seconds);
    hour = s / 3600;
    min = s / 60 - hour * 60;
    sec = s % 60;
    SetText(timeLabel, engine::text::Padded(hour, 2) + ":" + engine::text::Padded(min, 2) + ":" +
                           engine::text::Padded(sec, 2));
    curTime = seconds;
}

void FreeExerciseControl::ShowHeartRate() {
    const std::int32_t heart = KelvoGlobal::heartrate;
    if (heartrateSprite)
        heartrateSprite->SetSpriteName(heart > 0 ? "xin" : "xin1");
    SetText(heartrateLabel, std::to_string(heart));
    // The highest value starts at 0, so its label is first written when a reading above zero
    // arrives.
    if (heart > maxHeartrate) {
        maxHeartrate = heart;
        SetText(maxHeartrateLabel, std::to_string(maxHeartrate));
    }
}

void FreeExerciseControl::UpdateChart() {
    // The clock, not the frame rate, decides when a point is due; on other frames the charts stay
    // untouched.
    if (!clock.Advance(engine::Time::deltaTime()))
        return;
    // Both charts are fed whichever one is visible, so switching between them shows the whole run.
    for (engine::LineChart* each : {chart.get(), powerChart.get()})
        if (each && clock.PointNeedsLabel())
            each->AddXAxisData(clock.PointLabel());
    if (chart) {
        chart->AddData(0, static_cast<float>(KelvoGlobal::heartrate));
        chart->RefreshChart();
    }
    if (powerChart) {
        powerChart->AddData(0, power);
        powerChart->RefreshChart();
    }
}

// Acts only when the connection state changes. A loss is just remembered; a new connection gets
// the level chosen on screen, including changes made while disconnected.
void FreeExerciseControl::ResetResistance() {
    if (KelvoGlobal::connect == lastConnect)
        return;
    lastConnect = KelvoGlobal::connect;
    if (lastConnect)
        SetResistance();
}

void FreeExerciseControl::AddResistance() {
    // At the limit nothing is sent to the device.
    if (resistance >= maxResistance)
        return;
    ++resistance;
    SetResistance();
}

void FreeExerciseControl::ReduceResistance() {
    if (resistance <= 0)
        return;
    --resistance;
    SetResistance();
}

void FreeExerciseControl::SetResistance() {
    KelvoDeviceAndroid::SetCurrentResistance(resistance);
}

void FreeExerciseControl::ChangeSound() {
    playSound = !playSound;
    const char* sprite = playSound ? "shengyin" : "shengyin1";
    if (soundSprite) {
        soundSprite->SetSpriteName(sprite);
        // The button holds a sprite name of its own, which has to follow the icon.
        if (auto* button = soundSprite->gameObject().GetComponent<KelvoButtonBase>())
            button->initSpriteName = sprite;
    }
    if (!audioSource)
        return;
    if (playSound)
        audioSource->Play();
    else
        audioSource->Pause();
}

void FreeExerciseControl::ChangeChart() {
    // Read before either chart is switched: the power chart takes the heart chart's former state,
    // so the two swap.
    const bool heartShown = hrChartObj && hrChartObj->activeSelf();
    if (hrChartObj)
        hrChartObj->SetActive(!heartShown);
    if (powerChartObj)
        powerChartObj->SetActive(heartShown);
}

// The same call opens the dialog and closes it again.
void FreeExerciseControl::ShowQuitEnsure() {
    if (quitEnsureObj)
        quitEnsureObj->SetActive(!quitEnsureObj->activeSelf());
}

void FreeExerciseControl::Back() {
    engine::SceneManager::LoadScene(machine_.backScene);
}

void FreeExerciseControl::TestHeartRate() {
    KelvoGlobal::heartrate = engine::Random::Range(60, 200);
}

}  // namespace freetraining
