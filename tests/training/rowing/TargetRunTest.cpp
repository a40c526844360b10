// The target run with the simulated rowing machine, stepped frame by frame against the stand-in:
// the count-in, plans by distance and by time walked to their end (group ends, relax countdown,
// skipped relax, pause), each group's record and statistics stored once, the lane, the live
// labels, the over-maximum warning, and plans that end at once or within a second.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/state/AppGlobal.h"
#include "device/KelvoGlobal.h"
#include "engine/anim/Renderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/text/Clock.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TimeFormat.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/web/WebTransport.h"
#include "games/common/CommonGlobal.h"
#include "games/common/TargetRunTotals.h"
#include "standins/backend/StatisticsTable.h"
#include "tests/support/http/WebSteps.h"
#include "tests/training/rowing/RowingTest.h"
#include "training/rowing/BTGlobal.h"
#include "training/rowing/BTNewTargetPlayerControl.h"
#include "training/rowing/BTTargetStageControl.h"
#include "training/rowing/BTTrainingTexts.h"
#include "training/rowing/RowingScenes.h"

namespace {

using gamekit::CommonGlobal;
using gamekit::TargetRunTotals;
using rowing::BTGlobal;
using rowing::BTNewTargetPlayerControl;
using rowing::BTTargetStageControl;
using Plan = std::vector<BTGlobal::Target>;

// Seconds from the loaded scene to the start of the run. The first test brackets the start between
// 7.45 and 7.55 s; with the frame that LoadScene runs itself, StartRun stands at about 7.52 s,
// just past it.
constexpr float kCountIn = 7.5f;

class TargetRunTest : public RowingTest {
protected:
    // The base set-up goes first, then the machine is bound. The birthday gives the heart warning
    // an age to work with; the heart test replaces it case by case.
    void SetUp() override {
        RowingTest::SetUp();
        BindRowingMachine();
        AppGlobal::birthday = "1994-06-01";
    }

    // The run of `plan` under `title`, counted in and its first step set up.
    void StartRun(Plan plan, const std::string& title = "测试计划") {
        // The scene reads the plan when it starts, so list and title have to be set before it is
        // loaded.
        BTGlobal::targetList = std::move(plan);
        BTGlobal::trainingTitle = title;
        LoadScene(rowing::RowingScenes::target);
        StepSeconds(kCountIn);
        ASSERT_TRUE(CommonGlobal::start);
    }
    // Looked up afresh at each call, as a reload of the scene brings a new sequencer. Needs the
    // target scene to be loaded.
    static BTNewTargetPlayerControl& sequencer() { return *BTNewTargetPlayerControl::Instance.get(); }
    // Steps until the step `index` is set up; false when it is not within the seconds.
    static bool StepUntilStep(std::int32_t index, float seconds) {
        // Seconds become frames at 60 a second, plus one for the fraction cut off: 1 s gives at
        // most 61 frames.
        return engine::Loop::StepUntil([&] { return sequencer().pLastIndex == index; },
                                       static_cast<int>(seconds * 60) + 1);
    }
    static bool StepUntilOver(float seconds) {
        return engine::Loop::StepUntil([] { return CommonGlobal::over; }, static_cast<int>(seconds * 60) + 1);
    }
    // The statistics rows of the test's user. A group's upload shows up here only once the web
    // traffic has settled.
    std::vector<standins::backend::StatisticsRow> Uploads() {
        return standin->database().Transact([&](standins::backend::Connection& c) {
            return standins::backend::StatisticsTable(c).OfUser(userid);
        });
    }
    static float Bar(const std::string& path) {
        return At(path).GetComponent<engine::UIProgressBar>()->value();
    }
    // The music object, also while it is switched off.
    static engine::GameObject& Music() {
        return *engine::GameObject::Find("StageControl")->GetComponent<BTTargetStageControl>()->audios;
    }
    static bool MusicPlays() { return Music().GetComponent<engine::AudioSource>()->isPlaying(); }
};

TEST_F(TargetRunTest, TheCountInPlaysItsClipAndShowsFourImagesBeforeTheStart) {
    BTGlobal::targetList = {{"time", 1}};
    LoadScene(rowing::RowingScenes::target);
    // What is to be seen at one moment of the count-in: the voice clip's object, the background,
    // the effect, the four count images and the start flag.
    struct Moment {
        float at;  // seconds after set-up, a frame later than the change
        bool voice, background, effect;
        std::vector<bool> counts;
        bool started;
    };
    // The moments stand 0.05 s to either side of a change or just behind one: the voice comes at
    // 0.5 s, the images follow each other from 3.5 s at one a second, and all of them go at 7.5 s,
    // when the run starts.
    const std::vector<Moment> moments = {
        {0.45f, false, false, false, {false, false, false, false}, false},
        {0.55f, true, false, false, {false, false, false, false}, false},
        {3.45f, true, false, false, {false, false, false, false}, false},
        {3.55f, true, true, true, {true, false, false, false}, false},
        {4.55f, true, true, true, {false, true, false, false}, false},
        {5.55f, true, true, true, {false, false, true, false}, false},
        {6.55f, true, true, true, {false, false, false, true}, false},
        {7.45f, true, true, true, {false, false, false, true}, false},
        {7.55f, true, false, false, {false, false, false, false}, true},
    };
    float now = 1.f / 60;  // the scene's first frame ran in LoadScene
    for (const Moment& m : moments) {
        // Only the difference to the last moment is stepped. The first wait is 0.45 s less the
        // frame already run, about 0.433 s.
        StepSeconds(m.at - now);
        now = m.at;
        EXPECT_EQ(
            engine::GameObject::Find("Voice")->transform().Find("bt_voice_start")->gameObject().activeSelf(),
            m.voice)
            << m.at;
        EXPECT_EQ(Shown("CountIn/CountsBG"), m.background) << m.at;
        EXPECT_EQ(Shown("CountIn/CountTX"), m.effect) << m.at;
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(Shown("CountIn/Count" + std::to_string(i)), m.counts[i]) << m.at << " " << i;
        EXPECT_EQ(CommonGlobal::start, m.started) << m.at;
    }
    EXPECT_TRUE(MusicPlays());
    EXPECT_TRUE(Shown("PannelMain/UIButtons/MusicOn"));
    EXPECT_TRUE(Shown("PannelMain/Lane/LaneEffect"));
    EXPECT_EQ(AppGlobal::sportEvent, "目标训练");
}

TEST_F(TargetRunTest, ADistancePlanOfThreeGroupsRowsToItsEndAndSavesEveryGroupOnce) {
    // The rate is set before the run is counted in, so the machine is being rowed when the first
    // group begins.
    plugin->rowing().SetStrokeRate(30);
    StartRun({{"distance", 100}, {"relax", 1}, {"distance", 100}, {"relax", 1}, {"distance", 100}},
             "三个百米");
    Step();
    EXPECT_EQ(Text("PannelMain/PStart"), "0m");
    EXPECT_EQ(Text("PannelMain/PEnd"), "100m");
    EXPECT_EQ(KelvoGlobal::playerStatistics.Distance, 0) << "a work group starts with the statistics at 0";

    // The first group ends in the first frame past 100 m, its bar full, and the relax opens.
    ASSERT_TRUE(
        engine::Loop::StepUntil([] { return KelvoGlobal::playerStatistics.Distance > 100; }, 60 * 60));
    // pIndexSport counts the work groups that have ended, while pLastIndex is the position in the
    // plan with the relaxes included. After the first group they differ: one group is done, and
    // the next work step has index 2.
    EXPECT_EQ(sequencer().pIndexSport, 1);
    EXPECT_EQ(Bar("PannelMain/ProgressFront"), 1.f);
    EXPECT_TRUE(Shown("UIRelax"));
    EXPECT_FALSE(Shown("PannelMain/UIButtons"));
    EXPECT_EQ(Text("UIRelax/LabelTitleHint"), "第1组训练已完成！");
    const engine::Transform& voices = engine::GameObject::Find("Voice")->transform();
    // Either of the two relax clips will do; the test does not fix which one is played.
    EXPECT_TRUE(voices.Find("bt_voice_relax1")->gameObject().activeSelf() ||
                voices.Find("bt_voice_relax2")->gameObject().activeSelf());
    ASSERT_EQ(BTGlobal::sportDataList.size(), 1u);
    const BTGlobal::SportData first = BTGlobal::sportDataList[0];
    EXPECT_GT(first.distance, 100);
    EXPECT_EQ(Text("UIRelax/Distance/Value"), engine::text::Fixed(first.distance, 0));
    EXPECT_EQ(Text("UIRelax/Time/Value"), engine::text::MinutesSeconds(static_cast<float>(first.time)));
    // The samples since the group began, the seconds before its first stroke included.
    EXPECT_GT(first.speed, 3.f);
    // The zeros before the first stroke pull the mean down, so it is held between two bounds
    // instead of being compared with one value.
    EXPECT_LT(first.speed, 4.26f);

    // The relax of a minute counts down from 60 s.
    Step();
    Step();
    // Relax lengths in a plan are minutes: 1 gives the text of one minute and a count of 60 s.
    EXPECT_EQ(Text("UIRelax/LabelRelaxHint"), "休息1分钟");
    EXPECT_EQ(Text("UIRelax/LabelRelaxTimeCount"), "60s");
    StepSeconds(59.5f);
    // The count rounds up: with less than half a second left it still shows 1s, and the next step
    // is set up within the second that follows.
    EXPECT_EQ(Text("UIRelax/LabelRelaxTimeCount"), "1s");
    ASSERT_TRUE(StepUntilStep(2, 1));
    EXPECT_FALSE(Shown("UIRelax"));
    EXPECT_TRUE(Shown("PannelMain/UIButtons"));

    // The second group, then the second relax skipped.
    ASSERT_TRUE(engine::Loop::StepUntil([] { return sequencer().pIndexSport == 2; }, 60 * 60));
    // The click closes the relax panel at once, but the next step is set up in the following
    // frame, hence the Step before the index is read. Counting from 0, the third work group is
    // step 4.
    ASSERT_TRUE(Click("UIRelax/JumpRelaxButton"));
    EXPECT_FALSE(Shown("UIRelax"));
    EXPECT_TRUE(Shown("PannelMain/UIButtons"));
    Step();
    EXPECT_EQ(sequencer().pLastIndex, 4);
    EXPECT_EQ(KelvoGlobal::playerStatistics.Distance, 0) << "the next group starts at 0";

    // The last group has no step after it, so its end leads straight to the result page.
    ASSERT_TRUE(StepUntilOver(60));
    EXPECT_FALSE(Shown("UIRelax")) << "the last group opens no relax panel";
    EXPECT_TRUE(Shown("PannelResult"));
    EXPECT_FALSE(Shown("PannelMain"));
    EXPECT_TRUE(voices.Find("bt_voice_end")->gameObject().activeSelf());
    EXPECT_TRUE(log().Contains("Over"));
    // The music is switched off a frame after the run is over.
    Step();
    EXPECT_FALSE(Music().activeSelf());

    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Settle());
    const auto records = Records(userid);
    // The plan is one record whose text holds all three groups, while the statistics get a row for
    // each group.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].trainingtitle, "三个百米");
    EXPECT_EQ(records[0].trainingrecord, rowing::BTTrainingTexts::RecordText(BTGlobal::sportDataList));
    EXPECT_EQ(BTGlobal::sportDataList.size(), 3u);
    const auto uploads = Uploads();
    ASSERT_EQ(uploads.size(), 3u);
    for (std::size_t i = 0; i < uploads.size(); ++i) {
        EXPECT_EQ(uploads[i].sportevent, "目标训练");
        EXPECT_EQ(uploads[i].devicetype, "Rowing");
        // Metres are uploaded as kilometres with three decimals: 101.2 m becomes "0.101".
        // Comparing by index also requires the uploads to arrive in the order of the groups.
        EXPECT_EQ(uploads[i].distance,
                  engine::text::Fixed(static_cast<double>(BTGlobal::sportDataList[i].distance) * 0.001, 3))
            << "the upload of a group carries that group alone";
    }
    // Added up as float and in the order of the groups, so that the sum can be compared exactly
    // with the total kept during the run.
    float distance = 0;
    for (const BTGlobal::SportData& group : BTGlobal::sportDataList) distance += group.distance;
    EXPECT_EQ(TargetRunTotals::totalSportDistance, distance);
}

TEST_F(TargetRunTest, ATimePlanEndsEachGroupOnItsClockAndStandsStillWhilePaused) {
    plugin->rowing().SetStrokeRate(24);
    // A minute of work, half a minute of relax and another minute of work.
    StartRun({{"time", 1}, {"relax", 0.5f}, {"time", 1}});
    Step();
    EXPECT_EQ(Text("PannelMain/PEnd"), "1min");
    EXPECT_EQ(sequencer().pGameTime, 0) << "the set-up frame does not advance the clock";
    StepSeconds(30);
    // 30 of 60 seconds fill half of the bar; the tolerance of 0.01 is 0.6 s of the clock.
    EXPECT_NEAR(Bar("PannelMain/ProgressFront"), 0.5f, 0.01f);
    EXPECT_NE(Text("PannelMain/LabelHint").find("正在进行第1组，划行距离[ffee00]"), std::string::npos);

    // Paused: the group clock, the running time and the statistics stand still.
    ASSERT_TRUE(Click("PannelMain/UIButtons/PauseButton"));
    EXPECT_TRUE(Shown("PauseDialog"));
    // Taken after the click, when the pause is in force. The comparisons after 20 s are exact, so
    // even one frame of progress would fail them.
    const float clock = sequencer().pGameTime;
    const float running = sequencer().totalGameTime;
    const float distance = KelvoGlobal::playerStatistics.Distance;
    StepSeconds(20);
    EXPECT_EQ(sequencer().pGameTime, clock);
    EXPECT_EQ(sequencer().totalGameTime, running);
    EXPECT_EQ(KelvoGlobal::playerStatistics.Distance, distance);
    EXPECT_FALSE(MusicPlays());
    ASSERT_TRUE(Click("PauseDialog/ContinueButton"));
    // Continuing takes effect on the music in the next frame, not in the click.
    Step();
    EXPECT_TRUE(MusicPlays());

    // The group ends in the first frame past 60 s of its clock.
    ASSERT_TRUE(engine::Loop::StepUntil([] { return sequencer().pIndexSport == 1; }, 60 * 60));
    // The end is noticed in the first frame strictly past 60 s, so the clock may lie above it by
    // no more than two frames. The stored group time is whole seconds and stays 60.
    EXPECT_GT(sequencer().pGameTime, 60);
    EXPECT_LT(sequencer().pGameTime, 60 + 1.f / 30);
    EXPECT_EQ(BTGlobal::sportDataList.at(0).time, 60);
    // 30 s of relax and 60 s of work are still to come; the limit leaves 10 s over.
    ASSERT_TRUE(StepUntilOver(100));
    EXPECT_EQ(BTGlobal::sportDataList.size(), 2u);
    // Only the two work minutes count; the relax adds nothing to the total.
    EXPECT_EQ(TargetRunTotals::totalSportTime, 120);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Uploads().size(), 2u);
    EXPECT_EQ(Records(userid).size(), 1u);
}

// No stroke rate is set here, and the group still has to be open after two minutes.
TEST_F(TargetRunTest, AMeasuredGroupWaitsForTheUserHoweverLongItTakes) {
    StartRun({{"distance", 100}});
    StepSeconds(120.5f);
    EXPECT_EQ(sequencer().pIndexSport, 0);
    EXPECT_FALSE(CommonGlobal::over);
    // The hint shows the quantity that is not the goal: time in a group measured by distance,
    // distance in a group measured by time. 120.5 s are cut to 02:00.
    EXPECT_EQ(Text("PannelMain/LabelHint"), "正在进行第1组，划行时间[ffee00]02:00[-]分钟");
}

TEST_F(TargetRunTest, APlanWithoutStepsEndsAtOnceAndSavesNothing) {
    // Without a step there is nothing to set up, so the run is over in the first frame after the
    // count-in. No group means no record and no upload, and the mean speed of no groups has to
    // show as 0.0.
    StartRun({});
    Step();
    EXPECT_TRUE(CommonGlobal::over);
    EXPECT_TRUE(Shown("PannelResult"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Records(userid).empty());
    EXPECT_TRUE(Uploads().empty());
    EXPECT_EQ(Text("PannelResult/Totals/LabelSpeed"), "0.0");
}

TEST_F(TargetRunTest, ASkippedLastRelaxEndsThePlan) {
    plugin->rowing().SetStrokeRate(30);
    // A relax at the end of a plan is still opened, since a step follows the group. Skipping it
    // leaves no step, and the plan ends instead of setting one up.
    StartRun({{"distance", 20}, {"relax", 5}});
    ASSERT_TRUE(engine::Loop::StepUntil([] { return sequencer().pIndexSport == 1; }, 60 * 60));
    EXPECT_TRUE(Shown("UIRelax"));
    Step();
    ASSERT_TRUE(Click("UIRelax/JumpRelaxButton"));
    Step();
    EXPECT_TRUE(CommonGlobal::over);
    EXPECT_TRUE(Shown("PannelResult"));
}

TEST_F(TargetRunTest, AGroupThatEndsWithinASecondHasAMeanSpeedOfZero) {
    plugin->rowing().SetStrokeRate(30);
    // One metre is rowed before the first full second, so the time is cut to 0 and no speed sample
    // falls into the group. The mean then has to be 0 and not a division by zero.
    StartRun({{"distance", 1}});
    ASSERT_TRUE(StepUntilOver(10));
    ASSERT_EQ(BTGlobal::sportDataList.size(), 1u);
    EXPECT_EQ(BTGlobal::sportDataList[0].speed, 0);
    EXPECT_EQ(BTGlobal::sportDataList[0].time, 0);
    EXPECT_EQ(Text("UIRelax/Speed/Value"), "0.0");
    ASSERT_TRUE(Settle());
    // In the record the speed is written as a bare 0, unlike the label, which keeps one decimal.
    EXPECT_TRUE(Records(userid).at(0).trainingrecord.ends_with(",\"speed\":0}]"));
}

TEST_F(TargetRunTest, TheLiveLabelsShowTheMachineAndThePaceOfTheWholeRun) {
    plugin->rowing().SetStrokeRate(30);
    plugin->rowing().SetPullForce(55);
    StartRun({{"time", 5}});
    Step();
    // No distance has been rowed yet, so the pace shows zero instead of dividing by a speed of 0.
    EXPECT_EQ(Text("PannelMain/Pace/Value"), "0:00");
    // The extra tenth keeps the clock clear of the change of the second, so that the total time
    // reads 00:20.
    StepSeconds(20.1f);
    EXPECT_EQ(Text("PannelMain/SPM/Value"), std::to_string(KelvoGlobal::tempo));
    EXPECT_EQ(Text("PannelMain/Force/Value"), "55");
    EXPECT_EQ(Text("PannelMain/Count/Value"), std::to_string(KelvoGlobal::rowingcount));
    EXPECT_EQ(Text("PannelMain/Calories/Value"), std::to_string(KelvoGlobal::calorie));
    // Every second's sample since set-up, the zeros of the count-in included.
    const auto& samples =
        engine::GameObject::Find("StageControl")->GetComponent<BTTargetStageControl>()->speedlist;
    float sum = 0;
    for (const float sample : samples) sum += sample;
    EXPECT_LT(sum / static_cast<float>(samples.size()), 4.26f);
    // The pace is the time for 500 m at the mean speed, in minutes: a mean of 4 m/s is 240 m a
    // minute, and 500 / 240 = 2.083 minutes, or 2 min 5 s.
    EXPECT_EQ(Text("PannelMain/Pace/Value"),
              engine::text::Pace(500 / (sum / static_cast<float>(samples.size()) * 60)));
    EXPECT_EQ(Text("PannelMain/LabelTotalTime"), "00:20");
}

TEST_F(TargetRunTest, TheHeartWarningShowsAboveTheMaximumOfTheAge) {
    // The age depends on today, so the clock is fixed on the thirtieth birthday of the first
    // cases.
    const engine::text::FixedClock clock(engine::text::DateTime{2024, 6, 1, 8, 0, 0});
    const engine::text::ScopedClock useClock(clock);
    struct Case {
        std::string birthday;
        int heartrate;
        int state;
        std::string sprite;
        bool warning;
    };
    // At 30 years a rate of 190 gives no warning and 191 does, which fits a maximum of 220 less
    // the age. A birthday that is only a year still gives an age, but a year of two digits or an
    // empty text gives no warning even at 250. The cases share one run, so the fifth also shows
    // that the warning of the fourth is taken away.
    const std::vector<Case> cases = {
        {"1994-06-01", 0, 2, "wu", false},   {"1994-06-01", 190, 2, "xin", false},
        {"1994-06-01", 191, 2, "xin", true}, {"1994", 191, 2, "xin", true},
        {"94-06-01", 250, 2, "xin", false},  {"", 250, 2, "xin", false},
        {"1994-06-01", 191, 1, "wu", false},
    };
    plugin->rowing().SetSensorState(2);
    StartRun({{"time", 10}});
    for (const Case& c : cases) {
        AppGlobal::birthday = c.birthday;
        plugin->rowing().SetHeartRate(c.heartrate);
        plugin->rowing().SetSensorState(c.state);
        // Without sensor state 2 the sprite is set by hand first: the check then shows that the
        // game leaves it as it was, though the rate is above the maximum.
        if (c.state != 2)
            At("PannelMain/SpriteHeart").GetComponent<engine::UISprite>()->SetSpriteName("wu");
        StepFrames(2);
        EXPECT_EQ(At("PannelMain/SpriteHeart").GetComponent<engine::UISprite>()->spriteName(), c.sprite)
            << c.birthday << " " << c.heartrate;
        EXPECT_EQ(Shown("PannelMain/SpriteOverHeart"), c.warning) << c.birthday << " " << c.heartrate;
        if (c.state == 2) {
            // The number is compared only in state 2, where the rate is taken over.
            EXPECT_EQ(Text("PannelMain/Heart/Value"), std::to_string(c.heartrate));
        }
    }
}

TEST_F(TargetRunTest, TheLaneTilesWithTheSpeedAndTurnsRedAtFortyStrokes) {
    StartRun({{"time", 10}});
    // Held by reference, so the later checks see the changes that the scene makes to the same
    // material.
    engine::Material& lane = At("PannelMain/Lane/Surface").GetComponent<engine::Renderer>()->material();
    Step();
    EXPECT_EQ(lane.color, (engine::Color{0.22745098f, 0.8392157f, 1.f, 1.f})) << "blue from the first frame";
    EXPECT_TRUE(engine::GameObject::Find("UI Root")
                    ->transform()
                    .Find("PannelMain/Lane/Boat")
                    ->gameObject()
                    .GetComponent<engine::ParticleSystem>()
                    ->isPaused());
    plugin->rowing().SetStrokeRate(40);
    // The machine needs some seconds to bring its tempo up to the new rate, and the colour follows
    // the tempo.
    StepSeconds(4);
    EXPECT_GE(KelvoGlobal::tempo, 40);
    EXPECT_EQ(lane.color, engine::Color::red());
    EXPECT_TRUE(Shown("PannelMain/Lane/Ripple"));
    StepSeconds(2);
    // The tiling grows with the speed and is capped: a speed of 5 gives 5 * 1.1 / 7 + 0.75 =
    // 1.536, and from 7 on it stays at 1.85. The two seconds before let the scale come close to
    // that value.
    const float expected = std::min(KelvoGlobal::playerDeviceSpeed * 1.1f / 7 + 0.75f, 1.85f);
    EXPECT_NEAR(lane.mainTextureScale.x, expected, 0.01f);
    EXPECT_EQ(lane.mainTextureScale.y, 1);
}

TEST_F(TargetRunTest, TheBannerShowsWhileTheMachineIsLost) {
    StartRun({{"time", 10}});
    EXPECT_FALSE(Shown("BleConnect"));
    plugin->link().LoseLink();
    StepFrames(3);
    EXPECT_TRUE(Shown("BleConnect"));
    EXPECT_FALSE(Shown("PannelMain/Lane/LaneEffect"));
    // The flag is set by hand while the link is still lost: a run that is over hides the banner
    // and brings the lane effect back without a new connection.
    BTTargetStageControl::isOver = true;
    Step();
    EXPECT_FALSE(Shown("BleConnect"));
    EXPECT_TRUE(Shown("PannelMain/Lane/LaneEffect"));
}

TEST_F(TargetRunTest, AgainStartsANewRunWithEmptyTotalsAndANewRecord) {
    plugin->rowing().SetStrokeRate(30);
    StartRun({{"distance", 20}});
    ASSERT_TRUE(StepUntilOver(30));
    ASSERT_TRUE(Settle());
    // Copied before the restart, because starting again empties the id.
    const std::string firstRecord = BTGlobal::recordid;
    ASSERT_FALSE(firstRecord.empty());
    ASSERT_TRUE(Click("PannelResult/AgainButton"));
    Step();
    Step();
    // The totals and the group list are static and outlive the scene, so the new run has to empty
    // them itself. The empty id makes the next save a second record instead of a change to the
    // first.
    EXPECT_EQ(TargetRunTotals::totalSportDistance, 0);
    EXPECT_EQ(BTGlobal::recordid, "");
    EXPECT_TRUE(BTGlobal::sportDataList.empty());
    StepSeconds(kCountIn);
    // The machine keeps its stroke rate over the restart, so the second run rows to its end
    // without further set-up.
    ASSERT_TRUE(StepUntilOver(30));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Records(userid).size(), 2u);
    EXPECT_NE(BTGlobal::recordid, firstRecord);
}

TEST_F(TargetRunTest, TheEndDialogLeavesForTheMenuAndTheStripRunsThroughAPause) {
    StartRun({{"time", 10}});
    // The reference is taken before the slide starts and stays usable while the slot is switched
    // off.
    engine::GameObject& last = At("PannelMain/Lane/Mark5");
    StepSeconds(0.25f);
    EXPECT_FALSE(last.activeSelf()) << "the last slot is off while the strip slides";
    EXPECT_LT(At("PannelMain/Lane/Mark4").GetComponent<engine::UIWidget>()->alpha(), 1);
    ASSERT_TRUE(Click("PannelMain/UIButtons/PauseButton"));
    // The position is read after the pause has begun, so a difference later means that the strip
    // moves while the run stands still.
    const engine::Vector3 before = At("PannelMain/Lane/Mark0").transform().localPosition();
    StepSeconds(0.3f);
    EXPECT_NE(At("PannelMain/Lane/Mark0").transform().localPosition(), before);
    ASSERT_TRUE(Click("PauseDialog/ContinueButton"));

    ASSERT_TRUE(Click("PannelMain/UIButtons/EndButton"));
    EXPECT_TRUE(Shown("EndDialog"));
    EXPECT_FALSE(CommonGlobal::pause) << "the end button changes no flag";
    ASSERT_TRUE(Click("EndDialog/OKButton"));
    EXPECT_TRUE(BTTargetStageControl::isOver);
    // The button only raises the flag; the frames after it carry out the change to the menu scene.
    Step();
    Step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "BoatBaseSceneSelect");
}

TEST_F(TargetRunTest, TheBackKeyOpensTheEndDialogAndClosesItAgain) {
    StartRun({{"time", 10}});
    // The same key opens the dialog on the first press and closes it on the second. The frame with
    // the key up between them makes the second press a new one.
    for (const bool shown : {true, false}) {
        engine::Input::SetKey(engine::KeyCode::Escape, true);
        Step();
        engine::Input::SetKey(engine::KeyCode::Escape, false);
        Step();
        EXPECT_EQ(Shown("EndDialog"), shown);
    }
}

}  // namespace
