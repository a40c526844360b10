// Free rowing with the simulated rowing machine against the stand-in: the heart-rate levels of the
// age, the pause on standstill, the dials and the stroke counter, and the end through the exit
// dialog to the result panel, which uploads the workout once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/state/AppGlobal.h"
#include "device/KelvoGlobal.h"
#include "engine/audio/AudioSource.h"
#include "engine/text/Clock.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TimeFormat.h"
#include "engine/ui/UISprite.h"
#include "games/common/CommonGlobal.h"
#include "standins/backend/StatisticsTable.h"
#include "tests/training/rowing/RowingTest.h"
#include "training/rowing/BTFreeStageControl.h"
#include "training/rowing/BTGlobal.h"
#include "training/rowing/BTNewFreePlayerControl.h"
#include "training/rowing/RowingScenes.h"

namespace {

using gamekit::CommonGlobal;
using rowing::BTFreeStageControl;
using rowing::BTGlobal;
using rowing::BTNewFreePlayerControl;

// The tests share one pattern: set the globals and the simulated machine, open the free scene,
// drive it with clicks and simulated time, then read labels, colours and statics. SetUp supplies
// the user, and the two clock members fix today's date so that the age worked out from the
// birthday does not change with the day of the run.
class FreeRowingTest : public RowingTest {
protected:
    void SetUp() override {
        RowingTest::SetUp();
        BindRowingMachine();
        // With the clock held at 2024-06-01 this birthday makes the user exactly 30, which fits
        // the 190 expected at the 100 percent level (220 − 30). Changing either date shifts the
        // heart values in the tests below.
        AppGlobal::birthday = "1994-06-01";
        AppGlobal::username = "划船者";
    }
    // Kept out of SetUp so that a test can first change the birthday, the level or the sensor
    // values that the scene should meet when it opens.
    static void OpenFree() { LoadScene(rowing::RowingScenes::free); }
    static BTNewFreePlayerControl& dials() {
        return *At("PannelMain/Dials").GetComponent<BTNewFreePlayerControl>();
    }
    static BTFreeStageControl& stage() {
        return *engine::GameObject::Find("StageControl")->GetComponent<BTFreeStageControl>();
    }
    // Reads the backend's table inside a transaction and returns the rows by value, so the caller
    // can inspect them after the transaction has ended. Only rows of the test's own user are
    // returned.
    std::vector<standins::backend::StatisticsRow> Uploads() {
        return standin->database().Transact([&](standins::backend::Connection& c) {
            return standins::backend::StatisticsTable(c).OfUser(userid);
        });
    }

    // Must stay declared before useClock_, which is initialised from it. Members are built in
    // declaration order and destroyed in reverse, so the scope ends before the clock it uses is
    // gone.
    const engine::text::FixedClock clock_{engine::text::DateTime{2024, 6, 1, 8, 0, 0}};
    const engine::text::ScopedClock useClock_{clock_};
};

TEST_F(FreeRowingTest, TheHeartLevelsAreSharesOfTheMaximumOfTheAge) {
    // A level left over from earlier is put in on purpose; starting from 0 would not show that
    // opening the scene resets it.
    BTGlobal::freeBPMLevel = 3;
    OpenFree();
    EXPECT_EQ(BTGlobal::freeBPMLevel, 0) << "every free training begins at level 0";
    EXPECT_EQ(AppGlobal::sportEvent, "自由训练");
    EXPECT_EQ(Text("PannelMain/Username"), "划船者");
    struct Level {
        std::string percent;
        std::string heart;
    };
    // From 70 percent upwards the heart value is that share of 190, such as 0.7 × 190 = 133 and
    // 0.9 × 190 = 171. The first two rows sit below their printed share, so take them as pinned
    // values and do not recompute them from the label.
    const std::vector<Level> levels = {{"50[sub]%[/sub]", "85"},  {"60[sub]%[/sub]", "104"},
                                       {"70[sub]%[/sub]", "133"}, {"80[sub]%[/sub]", "152"},
                                       {"90[sub]%[/sub]", "171"}, {"100[sub]%[/sub]", "190"}};
    // The labels are checked before each click, so the sixth click happens at the top level 5 and
    // must leave it there, as the check after the loop confirms.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        Step();
        EXPECT_EQ(Text("PannelMain/LabelSportLevel"), levels[i].percent) << i;
        EXPECT_EQ(Text("PannelMain/HeartLevel/Value"), levels[i].heart) << i;
        ASSERT_TRUE(Click("PannelMain/LevelUp"));
    }
    EXPECT_EQ(BTGlobal::freeBPMLevel, 5);
    // Five clicks would reach level 0 from level 5; the two extra ones check that the level stops
    // at 0.
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(Click("PannelMain/LevelDown"));
    EXPECT_EQ(BTGlobal::freeBPMLevel, 0);

    // At level 0 a heart rate above 85.5 turns the heart label red.
    for (const auto& [heartrate, red] : std::vector<std::pair<int, bool>>{{86, true}, {85, false}}) {
        // 86 goes first, so the 85 case also shows that the label leaves red again when the rate
        // falls back.
        plugin->rowing().SetHeartRate(heartrate);
        StepFrames(2);
        EXPECT_EQ(
            At("PannelMain/Heart/Value").GetComponent<engine::UILabel>()->color() == engine::Color::red(),
            red)
            << heartrate;
    }
}

TEST_F(FreeRowingTest, WithoutAYearInTheBirthdayThereIsNoTargetAndNoWarning) {
    AppGlobal::birthday = "06-01";
    plugin->rowing().SetSensorState(2);
    // 250 lies far above even the 190 of the top level for a user of 30. A white label and a
    // hidden warning therefore come from the absent target and not from a low rate.
    plugin->rowing().SetHeartRate(250);
    OpenFree();
    ASSERT_TRUE(Click("PannelMain/StartButton"));
    StepFrames(3);
    EXPECT_EQ(Text("PannelMain/HeartLevel/Value"), "--");
    EXPECT_EQ(Text("PannelMain/Heart/Value"), "250");
    EXPECT_FALSE(Shown("PannelMain/SpriteOverHeart"));
    EXPECT_EQ(At("PannelMain/Heart/Value").GetComponent<engine::UILabel>()->color(), engine::Color::white());
}

TEST_F(FreeRowingTest, TheWorkoutStandsStillUntilTheFirstStrokeAndThreeSecondsAfterTheLast) {
    OpenFree();
    ASSERT_TRUE(Click("PannelMain/StartButton"));
    EXPECT_TRUE(CommonGlobal::start);
    EXPECT_FALSE(Shown("PannelMain/StartButton"));
    EXPECT_TRUE(Shown("PannelMain/EndButton"));
    // Pressing start sets CommonGlobal::start, but the stage keeps its own pause flag. Five
    // seconds without a stroke must add neither time nor distance.
    StepSeconds(5);
    EXPECT_TRUE(BTFreeStageControl::pause);
    EXPECT_EQ(Text("PannelMain/Time/Value"), "00:00");
    EXPECT_EQ(Text("PannelMain/Distance/Value"), "0");
    EXPECT_FALSE(engine::GameObject::Find("Music")) << "the music starts with the first stroke";

    plugin->rowing().Stroke();
    StepSeconds(1);
    EXPECT_FALSE(BTFreeStageControl::pause);
    EXPECT_TRUE(engine::GameObject::Find("Music")->GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_TRUE(Shown("PannelMain/MusicOn"));
    // This makes 3.5 seconds since the stroke. The stage pauses about three seconds after it, so
    // the clock rests near 00:03 and the last half second does not count.
    StepSeconds(2.5f);
    EXPECT_EQ(Text("PannelMain/Time/Value"), "00:03");
    // The distance is only remembered, not pinned to a number; what matters is that it has grown
    // from 0 and then stays the same through the pause.
    const std::string distance = Text("PannelMain/Distance/Value");
    EXPECT_NE(distance, "0");
    // A clock that kept running would show about 00:13 after this wait.
    StepSeconds(10);
    EXPECT_TRUE(BTFreeStageControl::pause);
    EXPECT_EQ(Text("PannelMain/Time/Value"), "00:03");
    EXPECT_EQ(Text("PannelMain/Distance/Value"), distance);
    EXPECT_TRUE(engine::GameObject::Find("Music")->GetComponent<engine::AudioSource>()->isPlaying())
        << "the music keeps playing through the automatic pause";
    plugin->rowing().Stroke();
    // The time resumes from about 3 seconds instead of starting anew. The extra tenth carries it
    // clearly past 4, so a frame of rounding does not decide the test.
    StepSeconds(1.1f);
    EXPECT_FALSE(BTFreeStageControl::pause);
    EXPECT_EQ(Text("PannelMain/Time/Value"), "00:04");
}

TEST_F(FreeRowingTest, TheDialsTweenToTheirSamplesAndTheCounterShowsFourDigits) {
    plugin->rowing().SetStrokeRate(30);
    OpenFree();
    ASSERT_TRUE(Click("PannelMain/StartButton"));
    // Long enough for at least two samples to reach the dials, which the speedCount check confirms
    // before the tween targets are compared.
    StepSeconds(4);
    BTNewFreePlayerControl& control = dials();
    EXPECT_GE(control.speedCount, 2);
    EXPECT_EQ(control.dialSPM.value, static_cast<float>(KelvoGlobal::tempo));
    EXPECT_EQ(control.dialSPM.labelNumber.size(), 13u);
    EXPECT_EQ(control.dialSpeed.labelNumber.size(), 13u);
    // The tween runs towards the needle angle and the ring fills of the sample.
    const float x = control.dialSPM.value;
    // The needle turns from 139 at 0 to −139 at 60. A sample of 30 would give 139 − 139 = 0, the
    // middle of the scale.
    EXPECT_EQ(control.dialSPM.toPoint, 139 - 2 * 139 * x / 60);
    // The inner ring leaves 0.09 free at both ends, so 30 of 60 would fill 0.09 + 0.82 × 0.5 =
    // 0.5. The lower ring below uses the plain share x / 60.
    EXPECT_EQ(control.dialSPM.toRingIn, 0.09f + (1 - 2 * 0.09f) * x / 60);
    EXPECT_EQ(control.dialSPM.toRingDown, x / 60);

    // A stroke rate above the scale turns the needle past it; a pace above 12 stays at full scale.
    control.dialSPM.value = 70;
    // Setting isChange by hand plays the part of a new sample, so the next step works out fresh
    // tween targets. For 70 the needle formula gives 139 − 278 × 70 / 60, about −185, which is
    // past the end at −139.
    control.dialSPM.isChange = true;
    control.dialSpeed.value = 20;
    control.dialSpeed.isChange = true;
    Step();
    EXPECT_LT(control.dialSPM.toPoint, -139);
    EXPECT_EQ(control.dialSpeed.to, 12);
    EXPECT_EQ(control.dialSpeed.toPoint, -139);

    // The last three labels hold one digit each and the first takes all that remains: 12345 splits
    // into 12, 3, 4 and 5. Smaller counts are padded with zeros, as 7 shows.
    for (const auto& [count, digits] : std::vector<std::pair<int, std::vector<std::string>>>{
             {1234, {"1", "2", "3", "4"}}, {12345, {"12", "3", "4", "5"}}, {7, {"0", "0", "0", "7"}}}) {
        KelvoGlobal::rowingcount = count;
        control.SetTempoCount();
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(Text("PannelMain/Digit" + std::to_string(i) + "/Label"), digits[i]) << count;
    }
}

TEST_F(FreeRowingTest, TheNumberLabelsLightUpToTheShownValue) {
    OpenFree();
    BTNewFreePlayerControl& control = dials();
    control.dialSPM.cur = 27;
    // Called directly after cur is set, with no step in between, so no running tween can move cur
    // before the colours are chosen.
    control.dialSPM.SetLabelNumberColor();
    const engine::Color grey{0.35686275f, 0.36862746f, 0.42352942f, 1.f};
    for (int i = 0; i < 13; ++i) {
        const auto& label = *control.dialSPM.labelNumber[static_cast<std::size_t>(i)];
        // Thirteen labels over a scale of 0 to 60 lie 5 apart. For 27 the labels 0 to 5 (values 0
        // to 25) are lit, and label 6, at 30, stays grey.
        EXPECT_EQ(label.color(), i <= 5 ? engine::Color::white() : grey) << i;
    }
}

TEST_F(FreeRowingTest, AHeartRateOfZeroShowsTheEmptyHeart) {
    plugin->rowing().SetSensorState(2);
    plugin->rowing().SetHeartRate(120);
    OpenFree();
    ASSERT_TRUE(Click("PannelMain/StartButton"));
    StepFrames(2);
    EXPECT_EQ(At("PannelMain/SpriteHeart").GetComponent<engine::UISprite>()->spriteName(), "xin");
    // The rate drops to zero during the workout, after the other sprite has been seen, so the
    // check below proves a change and not just the picture the scene started with.
    plugin->rowing().SetHeartRate(0);
    StepFrames(2);
    EXPECT_EQ(At("PannelMain/SpriteHeart").GetComponent<engine::UISprite>()->spriteName(), "xin1");
}

TEST_F(FreeRowingTest, TheEndGoesThroughTheExitDialogToTheResultWhichUploadsOnce) {
    // A steady stroke rate keeps the automatic standstill pause away, so the time that stops later
    // is stopped by the exit dialog.
    plugin->rowing().SetStrokeRate(30);
    OpenFree();
    ASSERT_TRUE(Click("PannelMain/StartButton"));
    StepSeconds(30);
    ASSERT_TRUE(Click("PannelMain/EndButton"));
    EXPECT_TRUE(CommonGlobal::pause);
    EXPECT_TRUE(Shown("ExitDialog"));
    // The machine goes on rowing while the dialog is open; the five seconds that follow must not
    // be added to the workout.
    const float seconds = KelvoGlobal::playerStatistics.Second;
    StepSeconds(5);
    EXPECT_EQ(KelvoGlobal::playerStatistics.Second, seconds);
    ASSERT_TRUE(Click("ExitDialog/ContinueButton"));
    EXPECT_FALSE(CommonGlobal::pause);
    StepSeconds(5);
    ASSERT_TRUE(Click("PannelMain/EndButton"));
    ASSERT_TRUE(Click("ExitDialog/OverButton"));
    Step();
    EXPECT_TRUE(Shown("CommonResultPanel"));
    EXPECT_FALSE(Shown("ExitDialog"));
    EXPECT_FALSE(Shown("PannelMain/EndButton"));
    // A copy by value, taken once the workout is over, so that the panel and the uploaded row are
    // both compared with the same figures.
    const KelvoGlobal::Statistics workout = KelvoGlobal::playerStatistics;
    EXPECT_EQ(Text("CommonResultPanel/Time/Value"), engine::text::MinutesSeconds(workout.Second));
    ASSERT_TRUE(Settle());
    // Hiding and showing the panel activates it a second time, which must not send the workout
    // again; the row count below stays at one.
    At("CommonResultPanel").SetActive(false);
    Step();
    At("CommonResultPanel").SetActive(true);
    ASSERT_TRUE(Settle());
    const auto uploads = Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].sportevent, "自由训练");
    // The backend receives the time as whole seconds in text, while the panel shows the same value
    // as minutes and seconds.
    EXPECT_EQ(uploads[0].sportstime, engine::text::Fixed(workout.Second, 0));
}

TEST_F(FreeRowingTest, TheBannerShowsWhileTheMachineIsLost) {
    OpenFree();
    EXPECT_FALSE(Shown("BleConnect"));
    plugin->link().LoseLink();
    StepFrames(3);
    EXPECT_TRUE(Shown("BleConnect"));
    // The link is still lost here. The banner goes because the training is marked as over, not
    // because the machine has come back.
    BTFreeStageControl::isOver = true;
    Step();
    EXPECT_FALSE(Shown("BleConnect"));
}

}  // namespace
