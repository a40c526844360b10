// The free bicycle and ski screens on the simulated machines: the level stepped between 0 and 20
// and sent at every change and every (re)connection, the figures' texts, the two charts with one
// point every 5 s, the sound and chart switches, and the quit confirmation that ends the workout
// with one statistics upload and leaves for each machine's scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/state/AppGlobal.h"
#include "device/KelvoGlobal.h"
#include "engine/charts/LineChart.h"
#include "engine/core/SceneManager.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "tests/training/free/FreeTest.h"

namespace freetest {
namespace {

// One set of parameters per machine: the scene to load, the address to bind, the scene that
// leaving leads to and the device type stored with the upload. The device type also names the test
// instance, so it has to be unique and made of letters, digits or underscores.
struct Machine {
    const char* scene;
    const char* address;
    const char* backScene;
    const char* deviceType;
};

const Machine kBicycle{"BikeFreeCyclingScene", FreeTest::kBicycle, "BikeTrainSelectScene", "Bicycle"};
const Machine kSki{"SkiFreeExerciseScene", FreeTest::kSkiMachine, "AppScene", "SkiMachine"};

class FreeExerciseTest : public FreeTest, public ::testing::WithParamInterface<Machine> {
protected:
    // Reads the levels back from the plugin's call record in the order they were sent, so a test
    // checks what went to the machine and not what the screen shows. Calls from before a test's
    // own steps count too unless the record is cleared first.
    std::vector<int> SentLevels() const {
        std::vector<int> levels;
        for (const standins::SimCall& call : plugin->record().CallsTo("SetResistance"))
            levels.push_back(std::get<std::int32_t>(call.args[0]));
        return levels;
    }
    // Sets both simulated machines in motion, so that one helper serves either parameter.
    void Ride() {
        plugin->bicycle().SetReportsSpeed(true);
        plugin->bicycle().SetWheelSpeed(8);
        plugin->ski().SetCadence(100);
    }
};

INSTANTIATE_TEST_SUITE_P(Machines, FreeExerciseTest, ::testing::Values(kBicycle, kSki),
                         [](const auto& info) { return std::string(info.param.deviceType); });

TEST_P(FreeExerciseTest, TheLevelStepsBetweenZeroAndTwentyAndIsSentAtEachChange) {
    BindMachine(GetParam().address);
    // Cleared after the binding, so that the single 0 expected below can only come from loading
    // the scene.
    plugin->record().Clear();
    Load(GetParam().scene);
    EXPECT_EQ(SentLevels(), std::vector<int>{0});  // entering resets a connected machine to 0
    std::vector<int> sent = {0};
    for (int press = 0; press < 21; ++press) ASSERT_TRUE(Click("AddButton"));
    for (int level = 1; level <= 20; ++level) sent.push_back(level);
    EXPECT_EQ(SentLevels(), sent);  // the 21st press at 20 sends nothing
    // The sends are checked without a step, but the text is given one frame to follow the level.
    Step(kFrame);
    EXPECT_EQ(Text("Resistance/Value"), "20");
    for (int press = 0; press < 21; ++press) ASSERT_TRUE(Click("ReduceButton"));
    // The whole sequence is 0, then 1 to 20, then 19 down to 0: 41 sends for 42 presses and the
    // load, because the 21st press at either end changes nothing.
    for (int level = 19; level >= 0; --level) sent.push_back(level);
    EXPECT_EQ(SentLevels(), sent);
    Step(kFrame);
    EXPECT_EQ(Text("Resistance/Value"), "0");
}

TEST_P(FreeExerciseTest, AReconnectionSendsTheLevelOnceAndLosingTheMachineSendsNothing) {
    BindMachine(GetParam().address);
    Load(GetParam().scene);
    ASSERT_TRUE(Click("AddButton"));
    ASSERT_TRUE(Click("AddButton"));
    // Drops the levels sent on loading and by the two presses, so anything recorded from here on
    // follows the loss of the link.
    plugin->record().Clear();
    plugin->link().LoseLink();
    StepSeconds(2, kFrame);
    EXPECT_TRUE(SentLevels().empty());
    ASSERT_TRUE(Click("AddButton"));  // changes the level, which goes out on reconnection
    EXPECT_EQ(control().resistance, 3);
    EXPECT_TRUE(SentLevels().empty());
    plugin->link().Bind(GetParam().address);
    StepSeconds(2, kFrame);
    // Exactly one send, with the 3 chosen while the machine was away and not the 2 it last
    // received.
    EXPECT_EQ(SentLevels(), std::vector<int>{3});
    // Wrapping one side in std::string compares the characters; two plain pointers would compare
    // addresses.
    EXPECT_EQ(GetParam().deviceType == std::string("Bicycle") ? plugin->bicycle().resistance()
                                                              : plugin->ski().resistance(),
              3);
}

TEST_P(FreeExerciseTest, TheFiguresReadAsThePhoneShowsThem) {
    Load(GetParam().scene);  // no machine: the statistics only count time
    struct Case {
        float seconds;
        float metres;
        std::string time;
        std::string distance;
    };
    // The decimals shrink as the distance grows, and they are chosen before rounding: 9999 m is
    // 9.999 km, still gets two and reads 10.00, while 10000 m gets one and 123456 m gets none.
    const std::vector<Case> cases = {{3724.9f, 9999, "01:02:05", "10.00"},
                                     {59, 10000, "00:00:59", "10.0"},
                                     {0, 123456, "00:00:00", "123"}};
    for (const Case& c : cases) {
        KelvoGlobal::playerStatistics.Second = c.seconds;
        KelvoGlobal::playerStatistics.Distance = c.metres;
        Step(kFrame);
        EXPECT_EQ(Text("Time/Value"), c.time);
        EXPECT_EQ(Text("Distance/Value"), c.distance);
    }
    KelvoGlobal::playerStatistics.Distance = 2500;
    KelvoGlobal::playerStatistics.Calories = 12.6f;
    Step(kFrame);
    // 2500 m fills a quarter of the bar, which puts its scale at 10000 m.
    EXPECT_FLOAT_EQ(At("DistanceProgress").GetComponent<engine::UIProgressBar>()->value(), 0.25f);
    EXPECT_EQ(Text("Calories/Value"), "13kcal");
    EXPECT_EQ(At("HeartIcon").GetComponent<engine::UISprite>()->spriteName(), "xin1");
}

TEST_P(FreeExerciseTest, AnEarlierWorkoutIsResetWhenTheScreenStarts) {
    KelvoGlobal::playerStatistics.Distance = 5000;
    KelvoGlobal::playerStatistics.Second = 600;
    Load(GetParam().scene);
    // Below 1 and not equal to 0, because time may already be counted in the frame that loading
    // runs.
    EXPECT_LT(KelvoGlobal::playerStatistics.Second, 1);
    EXPECT_EQ(KelvoGlobal::playerStatistics.Distance, 0);
}

TEST_P(FreeExerciseTest, BothChartsTakeAPointEveryFiveSecondsAndScrollFromTheSixtyFirst) {
    BindMachine(GetParam().address);
    Ride();
    plugin->bicycle().SetHeartRate(130);
    plugin->ski().SetHeartRate(130);
    Load(GetParam().scene);
    for (int press = 0; press < 8; ++press) ASSERT_TRUE(Click("AddButton"));
    // Points fall at 0, 5, 10 and so on up to 295 s, which makes 295 / 5 + 1 = 60 of them;
    // stopping at 299 s stays just short of the next.
    StepSeconds(299, kFrame);
    // Both charts are held by reference, so the checks after the later step see the labels as they
    // are then.
    const auto& heart = *At("HeartChart/Chart").GetComponent<engine::LineChart>();
    const auto& power = *At("PowerChart/Chart").GetComponent<engine::LineChart>();
    EXPECT_EQ(heart.series(0).values.size(), 60u);
    // The axis already ends at 05:00 although the newest point is the one taken at 295 s.
    EXPECT_EQ(heart.xLabels().back(), "05:00");
    EXPECT_EQ(heart.series(0).values.back(), 130);
    EXPECT_EQ(Text("HeartChart/Value"), "130");  // the highest heart rate
    EXPECT_GT(power.series(0).values.back(), 0);
    EXPECT_EQ(Text("PowerChart/Value"), engine::text::Fixed(control().power, 0));
    StepSeconds(2, kFrame);  // the 61st point, at 300 s, appends its own label to both charts
    // The oldest label has gone, so the axis now begins at 00:10, and the label added for 300 s
    // again reads 05:00.
    EXPECT_EQ(heart.xLabels().front(), "00:10");
    EXPECT_EQ(power.xLabels().front(), "00:10");
    EXPECT_EQ(power.xLabels().back(), "05:00");
}

TEST_P(FreeExerciseTest, TheSoundAndTheChartSwitch) {
    Load(GetParam().scene);
    auto& sound = *control().audioSource;
    EXPECT_TRUE(sound.isPlaying());
    ASSERT_TRUE(Click("SoundButton"));
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_EQ(control().soundSprite->spriteName(), "shengyin1");
    ASSERT_TRUE(Click("SoundButton"));
    EXPECT_TRUE(sound.isPlaying());
    EXPECT_EQ(control().soundSprite->spriteName(), "shengyin");
    EXPECT_TRUE(Shown("PowerChart"));
    EXPECT_FALSE(Shown("HeartChart"));
    // Three clicks lead from power to heart, to power and to heart again. After each one exactly
    // one chart may be visible, and the odd number leaves the heart chart showing.
    for (int click = 0; click < 3; ++click) {
        ASSERT_TRUE(Click("ChartButton"));
        EXPECT_NE(Shown("PowerChart"), Shown("HeartChart"));
    }
    EXPECT_TRUE(Shown("HeartChart"));
}

TEST_P(FreeExerciseTest, EndingTheWorkoutUploadsItOnceAndLeaves) {
    BindMachine(GetParam().address);
    Ride();
    AppGlobal::sportEvent = "自由训练";
    Load(GetParam().scene);
    StepSeconds(30, kFrame);
    ASSERT_TRUE(Click("BackButton"));
    ASSERT_TRUE(Shown("QuitEnsure"));
    // Going on first shows that a dismissed dialog neither ends the workout nor adds an upload to
    // the single row expected below.
    ASSERT_TRUE(Click("QuitEnsure/GoOnButton"));
    EXPECT_FALSE(Shown("QuitEnsure"));
    ASSERT_TRUE(Click("BackButton"));
    ASSERT_TRUE(Click("QuitEnsure/EndButton"));
    EXPECT_TRUE(Shown("EndPanel"));
    EXPECT_FALSE(Shown("EndPanel/LeaveButton"));
    // The leave button is hidden when the panel opens, so time has to pass and the upload has to
    // settle before it can be clicked.
    StepSeconds(1.25f, kFrame);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("BackButton"));
    ASSERT_TRUE(Click("EndPanel/LeaveButton"));
    Step(kFrame);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), GetParam().backScene);
    // Settling again after the scene change gives a second upload the chance to arrive, which the
    // row count would then reveal.
    ASSERT_TRUE(Settle());
    const auto rows = StoredStatistics();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().sportevent, "自由训练");
    EXPECT_EQ(rows.front().devicetype, GetParam().deviceType);
    // The clicks step no frames and the 1.25 s on the end panel are not counted; otherwise the
    // stored time would read 31.
    EXPECT_EQ(rows.front().sportstime, "30");
}

}  // namespace
}  // namespace freetest
