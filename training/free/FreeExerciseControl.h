#pragma once
// The free training screens of the bicycle and the ski machine (BikeFreeCyclingControl,
// SkiFreeExerciseControl): one design, made once per machine with a descriptor of what differs —
// the machine poll, the statistics step and the scene that Back loads. The screen shows the
// workout time, heart rate and the highest heart rate, distance with its progress toward 10 km,
// speed, calories, power and the resistance level chosen on the screen (0 to 20, sent to the
// machine at every change and every time it (re)connects, so entering the screen resets a
// connected machine to level 0); it draws a heart-rate chart and a power chart, one point every
// 5 s, one of them shown at a time, and plays background sound that can be switched off.
//
// The screen itself saves nothing; its quit confirmation leads to the kit's once-per-run
// statistics upload (scene data, FreeScreens).

#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/charts/LineChart.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "games/common/LiveChartClock.h"

namespace freetraining {

// What the two machines' screens differ in.
struct FreeMachine {
    void (*poll)();            // every frame
    void (*statisticsStep)();  // every frame
    const char* backScene;     // loaded by Back
};

class FreeExerciseControl : public engine::Component {
public:
    static constexpr std::int32_t kMaxResistance = 20;
    static constexpr std::int32_t kTargetKm = 10;

    float curTime = 0;  // workout seconds last shown
    std::int32_t hour = 0;
    std::int32_t min = 0;
    std::int32_t sec = 0;
    engine::Ref<engine::UISprite> heartrateSprite;
    engine::Ref<engine::UILabel> heartrateLabel;
    engine::Ref<engine::UILabel> timeLabel;
    engine::Ref<engine::UILabel> distanceLabel;
    engine::Ref<engine::UILabel> speedLabel;
    engine::Ref<engine::UILabel> calorieLabel;
    engine::Ref<engine::UILabel> resistanceLabel;
    std::int32_t resistance = 0;
    std::int32_t maxResistance = kMaxResistance;
    engine::Ref<engine::UIProgressBar> distanceProgress;
    std::int32_t targetDistance = kTargetKm;
    bool lastConnect = false;  // the machine's connection as seen last frame
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::UISprite> soundSprite;
    bool playSound = true;
    engine::Ref<engine::LineChart> chart;  // heart rate
    engine::Ref<engine::LineChart> powerChart;
    // The charts' clock: currentDataCount, maxCacheDataNumber, currentTime, refreshTime, refreshInterval.
    gamekit::LiveChartClock clock;
    engine::Ref<engine::UILabel> maxHeartrateLabel;
    std::int32_t maxHeartrate = 0;
    float power = 0;
    engine::Ref<engine::UILabel> powerLabel;
    engine::Ref<engine::GameObject> hrChartObj;
    engine::Ref<engine::GameObject> powerChartObj;
    engine::Ref<engine::GameObject> quitEnsureObj;

    void InitData();
    void InitScene();
    void UpdateData();
    void UpdateChart();
    void ResetResistance();
    void AddResistance();
    void ReduceResistance();
    void SetResistance();
    void ChangeSound();
    void ChangeChart();
    void ShowQuitEnsure();
    void Back();
    // Test aid: a random heart rate from 60 to 199.
    static void TestHeartRate();

protected:
    explicit FreeExerciseControl(const FreeMachine& machine) : machine_(machine) {}

    void RegisterMethods(engine::MethodTable& table) override;
    void Start() override;
    void Update() override;

private:
    void ShowTime(float seconds);
    void ShowHeartRate();

    const FreeMachine& machine_;
};

// The free cycling screen: GetBicycleData, CalculateBicycleStatistics(1); Back loads
// "BikeTrainSelectScene".
class BikeFreeCyclingControl : public FreeExerciseControl {
public:
    static const FreeMachine kMachine;
    BikeFreeCyclingControl() : FreeExerciseControl(kMachine) {}
};

// The free ski screen: GetSkiMachineData, CalculateSkiStatistics(1); Back loads "AppScene".
class SkiFreeExerciseControl : public FreeExerciseControl {
public:
    static const FreeMachine kMachine;
    SkiFreeExerciseControl() : FreeExerciseControl(kMachine) {}
};

}  // namespace freetraining
