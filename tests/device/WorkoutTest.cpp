// Whole workouts on the simulated machines: a screen that reads its machine and runs the
// statistics step every frame for 60 simulated seconds.

#include <numeric>

#include "engine/core/Component.h"
#include "tests/device/DeviceTest.h"

namespace {

// What a training screen does every frame: the reader of its machine kind, then the statistics step.
class WorkoutScreen : public engine::Component {
public:
    enum class Machine { Rowing, Bicycle, Ski };
    Machine machine = Machine::Rowing;

protected:
    void Update() override {
        switch (machine) {
            case Machine::Rowing:
                KelvoDeviceAndroid::GetRowingData();
                break;
            case Machine::Bicycle:
                KelvoDeviceAndroid::GetBicycleData();
                break;
            case Machine::Ski:
                KelvoDeviceAndroid::GetSkiMachineData();
                break;
        }
        KelvoDeviceAndroid::CalculateStatistics();
    }
};

class WorkoutTest : public DeviceTest {
protected:
    void StartWorkout(WorkoutScreen::Machine machine) {
        KelvoDeviceAndroid::KelvoDataInit();
        engine::GameObject::Create("Screen").AddComponent<WorkoutScreen>().machine = machine;
    }
    static constexpr int kMinute = 60 * 60;  // frames of 1/60 s

    static float MeanSpeed() {
        const auto& list = KelvoGlobal::speedlist;
        return std::accumulate(list.begin(), list.end(), 0.0f) / static_cast<float>(list.size());
    }
};

TEST_F(WorkoutTest, RowingSixtySecondsAt24StrokesPerMinute) {
    standins::SimulatedPlugin& plugin = InstallSimulatedPlugin();
    CreateBridge();
    BindSimulatedMachine("KelvoYN_HC");
    StartWorkout(WorkoutScreen::Machine::Rowing);
    plugin.rowing().SetPullForce(50);
    plugin.rowing().SetStrokeRate(24);
    StepFrames(kMinute);

    // A stroke every 2.5 s from 2.5 s on; each gives 50 × 7.1 × 0.01 m/s, held past the next stroke.
    EXPECT_EQ(KelvoGlobal::rowingcount, 24);
    EXPECT_EQ(KelvoGlobal::tempo, 24);
    EXPECT_EQ(KelvoGlobal::pullforce, 50);
    EXPECT_EQ(KelvoGlobal::calorie, 6);
    EXPECT_NEAR(KelvoGlobal::playerDeviceSpeed, 3.55f, 1e-5f);
    const KelvoGlobal::Statistics& statistics = KelvoGlobal::playerStatistics;
    EXPECT_NEAR(statistics.Second, 60.0f, 1e-3f);
    EXPECT_NEAR(statistics.Distance, 3.55f * 57.5f, 0.1f);
    EXPECT_EQ(statistics.Calories, 0);
    ASSERT_EQ(KelvoGlobal::speedlist.size(), static_cast<std::size_t>(kMinute));
    EXPECT_EQ(KelvoGlobal::speedlist.front(), 0);
    EXPECT_NEAR(MeanSpeed(), 3.55f * 57.5f / 60, 0.01f);
    EXPECT_GT(statistics.Distance, 0);  // worth uploading
}

TEST_F(WorkoutTest, BicycleSixtySecondsAt8MetresPerSecond) {
    standins::SimulatedPlugin& plugin = InstallSimulatedPlugin();
    CreateBridge();
    BindSimulatedMachine("KelvoYN_PT");
    StartWorkout(WorkoutScreen::Machine::Bicycle);
    KelvoDeviceAndroid::SetCurrentResistance(10);
    plugin.bicycle().SetWheelSpeed(8);  // a pulse every 0.5 s, the first after 0.25 s
    StepFrames(kMinute);

    // The filter climbs 1.4, 2.8, 4.2, 5.6, 7.0 m/s on the first pulses and then shows 8 m/s.
    EXPECT_NEAR(KelvoGlobal::playerDeviceSpeed, 8 * 3.6f, 1e-3f);
    EXPECT_EQ(KelvoGlobal::resistance, 10);
    const float climb = 0.5f * (1.4f + 2.8f + 4.2f + 5.6f + 7.0f);
    const float distance = climb + 8 * (60 - 2.75f);
    const KelvoGlobal::Statistics& statistics = KelvoGlobal::playerStatistics;
    EXPECT_NEAR(statistics.Second, 60.0f, 1e-3f);
    EXPECT_NEAR(statistics.Distance, distance, 0.5f);
    EXPECT_NEAR(statistics.Calories, distance * 3.6f * 10 * 0.004f, 0.1f);
    EXPECT_NEAR(KelvoDeviceAndroid::CalculatePower(), 12 * 28.8f * 1000 / 9549 * 3.6f, 1e-3f);
    ASSERT_EQ(KelvoGlobal::speedlist.size(), static_cast<std::size_t>(kMinute));
    EXPECT_NEAR(MeanSpeed(), distance * 3.6f / 60, 0.05f);
}

TEST_F(WorkoutTest, SkiSixtySecondsAt80PressesPerMinute) {
    standins::SimulatedPlugin& plugin = InstallSimulatedPlugin();
    CreateBridge();
    BindSimulatedMachine("KelvoYN_HX");
    StartWorkout(WorkoutScreen::Machine::Ski);
    plugin.ski().SetCadence(80);  // a press every 0.75 s = 45 frames
    StepFrames(kMinute);

    // The period counts the frames after a press up to the next one: 44 frames, level 5.
    const float period = 44.0f / 60;
    const float speed = (2.6f - period) * 10;
    EXPECT_EQ(KelvoGlobal::playerSpeed, 5);
    EXPECT_NEAR(KelvoGlobal::playerDeviceSpeed, speed, 1e-3f);
    EXPECT_EQ(KelvoGlobal::skicount, plugin.ski().pressCount());
    EXPECT_EQ(KelvoGlobal::skicount, 80);
    const float distance = speed / 3.6f * (kMinute - 44) / 60;  // from the first press's frame on
    const KelvoGlobal::Statistics& statistics = KelvoGlobal::playerStatistics;
    EXPECT_NEAR(statistics.Distance, distance, 0.2f);
    EXPECT_NEAR(statistics.Calories, distance * 3.6f * 1 * 0.004f, 0.01f);
    EXPECT_EQ(KelvoGlobal::speedlist.size(), static_cast<std::size_t>(kMinute));
}

TEST_F(WorkoutTest, HalfDistanceWithRadioHalf) {
    standins::SimulatedPlugin& plugin = InstallSimulatedPlugin();
    CreateBridge();
    BindSimulatedMachine("KelvoYN_WT");
    KelvoDeviceAndroid::KelvoDataInit();
    plugin.bicycle().SetReportsSpeed(true);
    plugin.bicycle().SetWheelSpeed(10);
    plugin.bicycle().SetResistance(0);  // counts as 1 for the calories
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        KelvoDeviceAndroid::GetBicycleData();
        KelvoDeviceAndroid::CalculateBicycleStatistics(0.5f);
    }
    EXPECT_NEAR(KelvoGlobal::playerStatistics.Distance, 50.0f, 0.01f);
    EXPECT_NEAR(KelvoGlobal::playerStatistics.Calories, 36 * 10 * 0.004f, 1e-3f);
}

TEST_F(WorkoutTest, WithoutPluginTheWorkoutOnlyCountsTime) {
    CreateBridge();
    StartWorkout(WorkoutScreen::Machine::Rowing);
    StepFrames(600);
    EXPECT_FALSE(KelvoGlobal::connect);
    EXPECT_EQ(KelvoGlobal::deviceType, 209);
    EXPECT_NEAR(KelvoGlobal::playerStatistics.Second, 10.0f, 1e-3f);
    EXPECT_EQ(KelvoGlobal::playerStatistics.Distance, 0);
    EXPECT_TRUE(KelvoGlobal::speedlist.empty());
    EXPECT_EQ(KelvoDeviceAndroid::debugText(), "msg");
}

}  // namespace
