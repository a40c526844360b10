// A class ridden on the simulated bicycle and ski machine, segment by segment: the levels sent at
// each segment start and after a reconnection, the targets shown, the segment change on the first
// frame past a segment's end, the voice clips, the samples of a chart whose panel is hidden, the
// fresh workout statistics at the countdown's end, pausing, and the end with its figures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/KelvoGlobal.h"
#include "engine/charts/LineChart.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "games/common/CommonGlobal.h"
#include "tests/training/classes/ClassTest.h"
#include "training/classes/ClassControl.h"
#include "training/classes/ClassGlobal.h"

namespace classtest {
namespace {

using gamekit::CommonGlobal;

template <class Family>
class ClassRunTest : public ClassTest {
protected:
    using Global = classes::ClassGlobal<Family>;
    using Machine = MachineOf<Family>;
    static constexpr float kStep = Machine::kFrame;

    void SetUp() override {
        ClassTest::SetUp();
        BindMachine(Machine::kAddress);
    }

    // Class 0 becomes a class of these segments.
    static void UseClass(std::vector<float> speeds, std::vector<float> ends, std::vector<int> levels) {
        Global::classLevel = 0;
        Global::classSpeed[0] = std::move(speeds);
        Global::classTime[0] = std::move(ends);
        Global::classResistance[0] = std::move(levels);
    }
    // Loads the class scene, presses start and steps through the countdown: the next frame is the
    // class's first running frame. The seconds the countdown took.
    static float StartClass() {
        Load(Family::kClassScene);
        EXPECT_TRUE(Click("GameTable/StartButton"));
        float waited = 0;
        while (!CommonGlobal::start && waited < 20) {
            Step(kStep);
            waited += kStep;
        }
        EXPECT_TRUE(CommonGlobal::start);
        return waited;
    }
    static classes::ClassControl<Family>& control() {
        return *At(std::string(Family::kName) + "Control")
                    .template GetComponent<classes::ClassControl<Family>>();
    }
    std::vector<int> SentLevels() const {
        std::vector<int> levels;
        for (const standins::SimCall& call : plugin->record().CallsTo("SetResistance"))
            levels.push_back(std::get<std::int32_t>(call.args[0]));
        return levels;
    }
    // Steps `seconds` and counts how often the clip's object was shown anew.
    static int Plays(const std::string& clip, float seconds) {
        engine::GameObject& object = At("Voices/" + clip);
        int plays = 0;
        bool shown = object.activeSelf();
        for (float t = 0; t < seconds; t += kStep) {
            Step(kStep);
            if (object.activeSelf() && !shown)
                ++plays;
            shown = object.activeSelf();
        }
        return plays;
    }
    static std::string Label(const std::string& path) { return Text(path); }
};

TYPED_TEST_SUITE(ClassRunTest, Families, FamilyNames);

TYPED_TEST(ClassRunTest, EverySegmentStartsWithItsTargetAndLevelAndChangesJustPastItsEnd) {
    using Fixture = ClassRunTest<TypeParam>;
    Fixture::UseClass({15, 18, 12}, {20, 40, 60}, {5, 9, 3});
    TypeParam::ReadMachine();
    Fixture::Machine::RideFast(*this->plugin);
    Fixture::StartClass();
    auto& control = Fixture::control();
    this->plugin->record().Clear();
    struct Segment {
        float until;  // class time at the check
        int point;
        std::string target;
        std::string level;
        std::vector<int> sent;
    };
    const std::vector<Segment> segments = {
        {20, 0, "15.0", "5", {5}},           // at exactly 20 s the first segment still runs
        {20.5f, 1, "18.0", "9", {5, 9}},     // the first frame past 20 s starts the second
        {40.5f, 2, "12.0", "3", {5, 9, 3}},  // and so on
    };
    for (const Segment& s : segments) {
        SCOPED_TRACE(s.until);
        while (control.time + Fixture::kStep / 2 < s.until) Fixture::Step(Fixture::kStep);
        EXPECT_EQ(control.currentPoint, s.point);
        EXPECT_EQ(control.labelTargetSpeed->text(), s.target);
        EXPECT_EQ(control.labelResistance->text(), s.level);
        EXPECT_EQ(this->SentLevels(), s.sent);
        EXPECT_EQ(Fixture::Global::resistance, s.sent.back());
        EXPECT_EQ(Fixture::Machine::Resistance(*this->plugin), s.sent.back());
    }
    // The labels of the segments ridden turn grey, the running one is white.
    const engine::Transform& levels = Fixture::At("GameTable/ResistanceTable").transform();
    EXPECT_FLOAT_EQ(levels.Find("Label (0)")->gameObject().GetComponent<engine::UILabel>()->color().r,
                    0.5294118f);
    EXPECT_FLOAT_EQ(levels.Find("Label (2)")->gameObject().GetComponent<engine::UILabel>()->color().r, 1);
    EXPECT_EQ(Fixture::Label("GameTable/SegmentTime/Value"), "00:19");
    // Past the last end the class is over and shows its result.
    Fixture::StepSeconds(20, Fixture::kStep);
    EXPECT_TRUE(CommonGlobal::over);
    EXPECT_FALSE(CommonGlobal::start);
    EXPECT_FALSE(Fixture::Shown("GameTable"));
    EXPECT_TRUE(Fixture::Shown("ResultTable"));
    EXPECT_TRUE(Fixture::Shown("PannelResult"));
    EXPECT_FALSE(control.gameObject().activeSelf());
    EXPECT_EQ(Fixture::Label("ResultTable/Time/Value"), "01:00");
    EXPECT_EQ(this->SentLevels(), (std::vector<int>{5, 9, 3}));
}

TYPED_TEST(ClassRunTest, TheWorkoutStatisticsStartWhenTheCountdownEnds) {
    using Fixture = ClassRunTest<TypeParam>;
    Fixture::UseClass({15}, {30}, {5});
    KelvoGlobal::playerStatistics.Distance = 5000;  // what an earlier workout left
    KelvoGlobal::playerStatistics.Second = 900;
    Fixture::Machine::RideFast(*this->plugin);
    // The start clip's 4 s, then 3, 2, 1 and 0 for a second each.
    EXPECT_NEAR(Fixture::StartClass(), 8, Fixture::kStep);
    EXPECT_EQ(KelvoGlobal::playerStatistics.Distance, 0);
    EXPECT_EQ(KelvoGlobal::playerStatistics.Second, 0);
    Fixture::StepSeconds(31, Fixture::kStep);
    ASSERT_TRUE(CommonGlobal::over);
    EXPECT_GT(Fixture::Global::distance, 0.1f);  // 30 s at about 20 km/h or more
    EXPECT_LT(Fixture::Global::distance, 0.3f);
    EXPECT_NEAR(KelvoGlobal::playerStatistics.Second, 30, 0.5f);
}

TYPED_TEST(ClassRunTest, VoiceClipsOfLaggingAndOfAHighHeartRateComeThreeTimesASegment) {
    using Fixture = ClassRunTest<TypeParam>;
    struct Case {
        int heart;
        int heartPlays;
    };
    for (const Case& c : {Case{140, 0}, Case{141, 6}}) {
        SCOPED_TRACE(c.heart);
        Fixture::UseClass({15, 15}, {40, 80}, {5, 5});
        Fixture::Machine::RideSlow(*this->plugin);
        Fixture::Machine::SetHeartRate(*this->plugin, c.heart);
        Fixture::StartClass();
        Fixture::Step(Fixture::kStep);
        // Both rules are timed in one run: count the clips of each over the same 80 s.
        engine::GameObject& speedLow = Fixture::At("Voices/ClassVoiceSpeedLow");
        engine::GameObject& heartHigh = Fixture::At("Voices/ClassVoiceHeartHigh");
        int speedPlays = 0;
        int heartPlays = 0;
        bool speedShown = false;
        bool heartShown = false;
        while (!CommonGlobal::over) {
            Fixture::Step(Fixture::kStep);
            speedPlays += speedLow.activeSelf() && !speedShown ? 1 : 0;
            heartPlays += heartHigh.activeSelf() && !heartShown ? 1 : 0;
            speedShown = speedLow.activeSelf();
            heartShown = heartHigh.activeSelf();
        }
        EXPECT_EQ(speedPlays, 6);
        EXPECT_EQ(heartPlays, c.heartPlays);
    }
}

TYPED_TEST(ClassRunTest, AReconnectedMachineGetsTheLevelOnceMoreWithItsClip) {
    using Fixture = ClassRunTest<TypeParam>;
    Fixture::UseClass({15}, {60}, {7});
    Fixture::Machine::RideFast(*this->plugin);
    Fixture::StartClass();
    Fixture::StepSeconds(10, Fixture::kStep);
    EXPECT_EQ(this->SentLevels(), std::vector<int>{7});
    this->LoseMachine();
    EXPECT_EQ(Fixture::Plays("ClassVoiceResistance", 5), 0);
    EXPECT_EQ(Fixture::Global::resistance, 0);
    EXPECT_EQ(this->SentLevels(), std::vector<int>{7});
    this->plugin->link().Bind(Fixture::Machine::kAddress);
    EXPECT_EQ(Fixture::Plays("ClassVoiceResistance", 1), 1);
    EXPECT_EQ(this->SentLevels(), (std::vector<int>{7, 7}));
    EXPECT_EQ(Fixture::Global::resistance, 7);
    EXPECT_EQ(Fixture::Machine::Resistance(*this->plugin), 7);
}

TYPED_TEST(ClassRunTest, PausingStopsTheClassClockButNotTheMachineRead) {
    using Fixture = ClassRunTest<TypeParam>;
    Fixture::UseClass({15, 15}, {20, 40}, {5, 5});
    Fixture::Machine::RideFast(*this->plugin);
    Fixture::StartClass();
    Fixture::StepSeconds(10, Fixture::kStep);
    auto& control = Fixture::control();
    const float ridden = control.time;
    const float distance = KelvoGlobal::playerStatistics.Distance;
    ASSERT_TRUE(Fixture::Click("GameTable/PauseButton"));
    EXPECT_EQ(Fixture::At("GameTable/PauseButton").template GetComponent<engine::UISprite>()->spriteName(),
              "kaishi");
    Fixture::StepSeconds(100, Fixture::kStep);
    EXPECT_EQ(control.time, ridden);
    EXPECT_EQ(KelvoGlobal::playerStatistics.Distance, distance);
    EXPECT_GT(KelvoGlobal::playerDeviceSpeed, 10);  // the machine is still read
    ASSERT_TRUE(Fixture::Click("GameTable/PauseButton"));
    EXPECT_EQ(Fixture::At("GameTable/PauseButton").template GetComponent<engine::UISprite>()->spriteName(),
              "zanting");
    while (!CommonGlobal::over) Fixture::Step(Fixture::kStep);
    EXPECT_GT(control.time, 40);
    EXPECT_LE(control.time, 40 + Fixture::kStep);
}

TYPED_TEST(ClassRunTest, BothChartsSampleEveryFiveSecondsWhileTheHeartPanelIsHidden) {
    using Fixture = ClassRunTest<TypeParam>;
    Fixture::UseClass({15}, {100}, {5});
    Fixture::Machine::RideFast(*this->plugin);
    Fixture::Machine::SetHeartRate(*this->plugin, 120);
    Fixture::StartClass();
    ASSERT_FALSE(Fixture::Shown("GameTable/ChartArea/HeartPanel"));
    Fixture::StepSeconds(60, Fixture::kStep);
    std::vector<int> times;
    for (int t = 0; t <= 60; t += 5) times.push_back(t);
    EXPECT_EQ(Fixture::Global::heartListTime, times);
    EXPECT_EQ(Fixture::Global::powerListTime, times);
    EXPECT_EQ(Fixture::Global::heartList, std::vector<float>(times.size(), 120));
    EXPECT_EQ(Fixture::Global::powerList.front(), 0);  // the first point takes the power of no frame
    EXPECT_GT(Fixture::Global::powerList.back(), 0);
    // The hidden chart holds its points too.
    const auto* heart =
        Fixture::At("GameTable/ChartArea/HeartPanel/Chart").template GetComponent<engine::LineChart>();
    EXPECT_EQ(heart->series(0).values.size(), times.size());
    EXPECT_EQ(Fixture::Label("GameTable/ChartArea/HeartPanel/LabelData"), "120");
}

TYPED_TEST(ClassRunTest, TheProgressIconFillsTowardTheTargetFromTenKmh) {
    using Fixture = ClassRunTest<TypeParam>;
    Fixture::UseClass({16}, {100}, {5});
    Fixture::StartClass();
    Fixture::Step(Fixture::kStep);
    auto& control = Fixture::control();
    const auto* front = Fixture::At("GameTable/SpeedTable (0)/Sprite (0)/SpriteFront")
                            .template GetComponent<engine::UISprite>();
    ASSERT_TRUE(front->gameObject().activeSelf());
    const std::vector<std::pair<float, float>> cases = {
        {0, 0}, {10, 0}, {12, 2.f / 16}, {16, 6.f / 16}, {16.5f, 1}};
    for (const auto& [speed, fill] : cases) {
        control.SetIconChange(speed);
        EXPECT_FLOAT_EQ(front->fillAmount(), fill) << speed;
    }
}

}  // namespace
}  // namespace classtest
