// The course engine against the simulated rowing machine: the course table and heart targets, a
// course walked period by period with strokes in rows and rests, the skip button late in a row
// period and on the last rest, the end hint, the lap bar, the heart states, pause and back, and
// the intro loop.

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "app/state/AppGlobal.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Input.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UISprite.h"
#include "games/common/CommonGlobal.h"
#include "tests/training/course/CourseTest.h"
#include "training/course/BCGlobal.h"
#include "training/course/BCSelectClass.h"
#include "training/course/BCStageControl.h"

namespace {

using course::BCGlobal;
using course::BCStageControl;
using gamekit::CommonGlobal;

// Adds up in the element type, and an empty list gives zero, so the sums can be compared directly
// with the running totals of the same type.
template <class T>
T Sum(const std::vector<T>& list) {
    return std::accumulate(list.begin(), list.end(), T{});
}

// The courses are started one after another in the same test, so each one must also replace the
// settings left by the one before.
TEST_F(CourseTest, EachCourseSetsItsPeriodsTargetsAndHeartZone) {
    struct Case {
        int index;
        std::vector<std::int32_t> periods;
        std::string total;
        std::string targetSPM;
        std::string targetForce;
        std::string heartTarget;  // born 1990, in 2024: 186 beats a minute at most
        std::string zone;
    };
    // Even periods are rows and odd ones rests. The total is their sum: course 0 has 5 × (300 +
    // 60) = 1800 s, or 30:00. The heart target is the zone's share of 186 with the fraction cut:
    // 80 % is 148.8 and becomes 148.
    const std::vector<Case> cases = {
        {0,
         {300, 60, 300, 60, 300, 60, 300, 60, 300, 60},
         "30:00",
         "目标：25",
         "目标：30",
         "130",
         "70[sub]%[/sub]"},
        {1, {600, 30, 600, 30, 600, 30}, "31:30", "目标：30", "目标：35", "148", "80[sub]%[/sub]"},
        {2,
         {480, 30, 480, 30, 480, 30, 480, 30, 480, 30, 480, 30},
         "51:00",
         "目标：30",
         "目标：40",
         "148",
         "80[sub]%[/sub]"},
        {3, {900, 60, 900, 60, 900, 60, 900, 60}, "64:00", "目标：30", "目标：40", "158", "85[sub]%[/sub]"},
        {4,
         {900, 60, 900, 60, 900, 60, 900, 60, 900, 60, 900, 60},
         "96:00",
         "目标：35",
         "目标：50",
         "167",
         "90[sub]%[/sub]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        StartCourse(c.index);
        EXPECT_EQ(BCStageControl::periodTimeList, c.periods);
        EXPECT_EQ(Text("Main/TotalTime"), c.total);
        EXPECT_EQ(Text("Main/Figures/TargetSPM"), c.targetSPM);
        EXPECT_EQ(Text("Main/Figures/TargetForce"), c.targetForce);
        EXPECT_EQ(Text("Main/Figures/Heart/Target"), c.heartTarget);
        EXPECT_EQ(Text("Main/Figures/Heart/Zone"), c.zone);
        // The length of the first period is on the screen before the course is started.
        EXPECT_EQ(Text("Main/Figures/PeriodTime/Value"), BCStageControl::SetTimeFormat(c.periods[0]));
        EXPECT_EQ(AppGlobal::sportEvent,
                  "划船课程 — " + BCGlobal::className[static_cast<std::size_t>(c.index)]);
        EXPECT_TRUE(Shown("HintPanel/Intro" + std::to_string(c.index)));
    }
}

TEST_F(CourseTest, TheAgeComesFromTheBirthdayYearWithinZeroTo120) {
    struct Case {
        const char* birthday;
        int age;
    };
    // Only the year counts: a birthday on the last day of 2024 gives 0 and does not go negative.
    // Years ahead of the clock give 0, 1880 would give 144 and is held at 120, and a text without
    // a readable year gives 0.
    const std::vector<Case> cases = {
        {"1990-01-02", 34},  {"2024-12-31", 0}, {"2030-01-01", 0}, {"1904-05-01", 120},
        {"1880-01-01", 120}, {"", 0},           {"19x0-01-01", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(BCStageControl::BirthdayToAge(c.birthday), c.age) << c.birthday;
    // From here the year is 2026. The birthday in June has not come by 1 March, yet the age is
    // 2026 - 1990 = 36, and 220 - 36 = 184 is the base of the target.
    clock.Set(engine::text::DateTime{2026, 3, 1, 8, 0, 0});
    AppGlobal::birthday = "1990-06-01";
    StartCourse(3);
    EXPECT_EQ(BCGlobal::heartTarget, 156);  // trunc(184 × 0.85)
}

TEST_F(CourseTest, AnUnknownCourseIndexNamesNoEventAndKeepsTheSettings) {
    // A known course goes first, so that the settings kept by the unknown one can be told from
    // empty defaults.
    StartCourse(3);
    const std::vector<std::int32_t> periods = BCStageControl::periodTimeList;
    StartCourse(7);
    EXPECT_EQ(AppGlobal::sportEvent, "");
    EXPECT_EQ(BCStageControl::totalIndex, 4);
    EXPECT_EQ(BCStageControl::periodTimeList, periods);
    EXPECT_EQ(BCGlobal::heartTarget, 158);
    EXPECT_EQ(Text("Main/TotalTime"), "00:00");  // nothing of the list was summed anew
    EXPECT_TRUE(log().Contains("no course 7"));
}

// Walks all ten periods of course 0 and compares the booked lists with the running totals at each
// change. Row figures are booked when the row ends, heart figures when the rest after it ends, so
// the heart lists stay one entry behind during a rest.
TEST_F(CourseTest, ACourseWalkedPeriodByPeriodBooksRowsAndRests) {
    plugin->rowing().SetPullForce(30);
    plugin->rowing().SetSensorState(2);
    // A constant rate makes the heart total predictable: it must be 130 times the number of
    // samples.
    plugin->rowing().SetHeartRate(130);
    StartCourse(0);
    plugin->rowing().SetStrokeRate(24);
    StartRowing();
    ASSERT_TRUE(Shown("Main/View"));
    ASSERT_TRUE(Shown("VoiceHints/VoiceHint0"));

    // Steps to the frame in which the period begins.
    const auto stepToPeriod = [](int period) {
        // The step limit turns a period that does not begin into a failed assertion instead of an
        // endless loop.
        return engine::Loop::StepUntil([period] { return BCStageControl::periodIndex == period; }, 20000,
                                       kFrame);
    };
    std::int32_t strokesBefore = 0;
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        // One second short of the row's 300 s, nothing of this row may be booked yet.
        Row(299.f);
        EXPECT_EQ(BCStageControl::periodIndex, 2 * row);
        EXPECT_EQ(BCGlobal::distanceList.size(), static_cast<std::size_t>(row));
        ASSERT_TRUE(stepToPeriod(2 * row + 1));  // the rest begins
        EXPECT_TRUE(Shown("Main/Relax"));
        EXPECT_FALSE(Shown("Main/View"));
        ASSERT_EQ(BCGlobal::distanceList.size(), static_cast<std::size_t>(row + 1));
        // The entries are differences between running totals, so their sum must give the total
        // again at every row end. A period booked twice or left out would show here.
        EXPECT_FLOAT_EQ(Sum(BCGlobal::distanceList), KelvoGlobal::playerStatistics.Distance);
        EXPECT_EQ(Sum(BCGlobal::spmCountList), KelvoGlobal::rowingcount);
        EXPECT_EQ(Sum(BCGlobal::caloriesList), KelvoGlobal::calorie);
        EXPECT_FLOAT_EQ(Sum(BCGlobal::powerList), BCGlobal::power);
        // 24 strokes a minute over five minutes come to about 120; the bound leaves room for the
        // start and the edges.
        EXPECT_GT(BCGlobal::spmCountList.back(), 110);
        // The strokes of the rest before count with this row; the first row had no rest before it.
        if (row > 0) {
            // A later row spans 60 s of rest and 300 s of rowing, about 144 strokes against some
            // 120 in the first row, which is why it must exceed the front entry.
            EXPECT_EQ(BCGlobal::spmCountList.back(), KelvoGlobal::rowingcount - strokesBefore);
            EXPECT_GT(BCGlobal::spmCountList.back(), BCGlobal::spmCountList.front());
        }
        EXPECT_EQ(BCGlobal::periodHeartCountList.size(), static_cast<std::size_t>(row));

        const float distance = KelvoGlobal::playerStatistics.Distance;
        const std::string shown = Text("Main/Figures/Distance/Value");
        // Half of the rest is enough to see that strokes made in it add no distance, although the
        // machine's stroke count goes on.
        Row(30.f);
        EXPECT_FLOAT_EQ(KelvoGlobal::playerStatistics.Distance, distance);
        EXPECT_EQ(Text("Main/Figures/Distance/Value"), shown);
        EXPECT_GT(KelvoGlobal::rowingcount, Sum(BCGlobal::spmCountList));  // the machine counts on
        // Keeps the strokes booked so far; the next row's entry is the machine's count at its end
        // less this sum.
        strokesBefore = Sum(BCGlobal::spmCountList);
        // The last rest has no row after it, so its end is checked after the loop.
        if (row < 4) {
            ASSERT_TRUE(stepToPeriod(2 * row + 2));  // the next row begins
            EXPECT_EQ(BCGlobal::periodHeartCountList.size(), static_cast<std::size_t>(row + 1));
            EXPECT_TRUE(Shown("VoiceHints/VoiceHint" + std::to_string(row + 1)));
            EXPECT_TRUE(Shown("Main/View"));
        }
    }
    EXPECT_GT(strokesBefore, 0);
    // With the 30 s already spent, this passes the end of the last 60 s rest and finishes the
    // course.
    Row(31.f);
    EXPECT_TRUE(CommonGlobal::over);
    EXPECT_FALSE(CommonGlobal::start);
    EXPECT_TRUE(BCGlobal::isFinishTotal);
    ASSERT_EQ(BCGlobal::periodHeartCountList.size(), 5u);
    // Every sample must belong to one of the five entries, including those taken in the last rest.
    EXPECT_EQ(Sum(BCGlobal::periodHeartCountList), BCGlobal::heartIndex);
    EXPECT_EQ(Sum(BCGlobal::periodHeartTotalList), BCGlobal::heartTotal);
    EXPECT_EQ(BCGlobal::heartTotal, 130 * BCGlobal::heartIndex);
    // A sample every half second over 30 minutes, rows and rests alike.
    EXPECT_NEAR(BCGlobal::heartIndex, 3600, 10);
    EXPECT_TRUE(Shown("ResultPanel"));
    EXPECT_FALSE(Shown("Main"));
    EXPECT_FALSE(Shown("HintPanel"));
}

// A skip late in a row period: the rest that follows still runs its full length, and the row's
// bookings are made before it starts.
TEST_F(CourseTest, ASkipLateInARowPeriodKeepsTheBookingsInStep) {
    plugin->rowing().SetPullForce(30);
    StartCourse(0);
    plugin->rowing().SetStrokeRate(24);
    StartRowing();
    // Stops one second before the row would end by itself, where a skip and the regular period
    // change could both take effect.
    Row(299.f);
    ASSERT_TRUE(Press("Main/View/SkipButton"));
    EXPECT_TRUE(Press("Main/View/SkipButton"));  // a second press of the same showing does nothing
    Step(kFrame);
    EXPECT_EQ(BCStageControl::periodIndex, 1);
    ASSERT_EQ(BCGlobal::distanceList.size(), 1u);
    EXPECT_EQ(BCGlobal::spmCountList.size(), 1u);
    // The heart samples of this row wait for the end of the rest, so the list is still empty.
    EXPECT_TRUE(BCGlobal::periodHeartCountList.empty());
    // One frame of the 60 s has passed, and the text cuts the fraction to 59.
    EXPECT_EQ(Text("Main/Figures/PeriodTime/Value"), "00:59");
    // The first frame of the rest still counted down the row's total, the next one the rest's.
    EXPECT_EQ(Text("Main/TotalTime"), "25:00");
    // After the first row 1800 - 300 = 1500 s remain, which is 25:00; the rest begins to take from
    // it in this frame.
    Step(kFrame);
    EXPECT_EQ(Text("Main/TotalTime"), "24:59");
    Row(59.f);
    EXPECT_EQ(BCStageControl::periodIndex, 1);
    ASSERT_TRUE(Press("Main/Relax/SkipButton"));
    Step(kFrame);
    EXPECT_EQ(BCStageControl::periodIndex, 2);
    // Leaving a rest books only the heart entry; the distance list keeps its single row.
    EXPECT_EQ(BCGlobal::distanceList.size(), 1u);
    EXPECT_EQ(BCGlobal::periodHeartCountList.size(), 1u);
    EXPECT_EQ(Text("Main/Figures/PeriodTime/Value"), "04:59");
}

TEST_F(CourseTest, TwoSkipsInOneFrameBookEveryPeriodPassed) {
    StartCourse(1);
    plugin->rowing().SetStrokeRate(24);
    StartRowing();
    Row(100.f);
    // The index is moved directly to stand for two skips between two frames. The engine must go
    // through both passed periods: the row gives the distance entry and the rest the heart entry.
    // Booking only the latest change would lose the row.
    BCStageControl::periodIndex += 2;  // the row and its rest skipped before the engine looked
    Step(kFrame);
    EXPECT_EQ(BCStageControl::periodIndex, 2);
    EXPECT_EQ(BCGlobal::distanceList.size(), 1u);
    EXPECT_EQ(BCGlobal::periodHeartCountList.size(), 1u);
    EXPECT_TRUE(Shown("Main/View"));
    EXPECT_TRUE(Shown("VoiceHints/VoiceHint1"));
}

// Course 1 has three rows and three rests, periods 0 to 5. After the last rest there is no period
// to move to, so the skip has to end the course and still book that rest's heart samples.
TEST_F(CourseTest, SkippingTheLastRestEndsTheCourseWithOneHeartEntryPerRow) {
    plugin->rowing().SetSensorState(2);
    plugin->rowing().SetHeartRate(150);
    StartCourse(1);
    StartRowing();
    for (int period = 0; period < 5; ++period) {
        Row(5.f);
        // The skip button lies in the view of the current kind of period: Main/View for the even
        // rows, Main/Relax for the odd rests.
        ASSERT_TRUE(Press(period % 2 == 0 ? "Main/View/SkipButton" : "Main/Relax/SkipButton"));
        Step(kFrame);
    }
    ASSERT_EQ(BCStageControl::periodIndex, 5);
    Row(5.f);
    ASSERT_TRUE(Press("Main/Relax/SkipButton"));
    Step(kFrame);
    EXPECT_TRUE(CommonGlobal::over);
    EXPECT_TRUE(BCGlobal::isFinishTotal);
    EXPECT_EQ(BCGlobal::distanceList.size(), 3u);
    ASSERT_EQ(BCGlobal::periodHeartCountList.size(), 3u);
    EXPECT_EQ(Sum(BCGlobal::periodHeartCountList), BCGlobal::heartIndex);
    // A row and its rest of 5 s each give about 20 samples at two a second, so an entry of 10 or
    // fewer would have lost one of the two.
    for (const std::int32_t count : BCGlobal::periodHeartCountList) EXPECT_GT(count, 10);
    // The panel is looked for one frame after the course is over.
    Step(kFrame);
    EXPECT_TRUE(Shown("ResultPanel"));
}

// The hint appears at 13 s before the end: after 16.9 s about 13.1 s are left and it is hidden,
// and 0.2 s later it shows. The music objects go off in its place.
TEST_F(CourseTest, TheEndHintAndItsCountInTheLastRest) {
    StartCourse(1);
    StartRowing();
    for (int period = 0; period < 5; ++period) {
        ASSERT_TRUE(Press(period % 2 == 0 ? "Main/View/SkipButton" : "Main/Relax/SkipButton"));
        Step(kFrame);
    }
    ASSERT_EQ(BCStageControl::periodIndex, 5);  // 30 s of rest
    EXPECT_TRUE(Shown("Audios"));
    Row(16.9f);
    EXPECT_FALSE(Shown("Main/EndHint"));
    Row(0.2f);  // 12.9 s left
    EXPECT_TRUE(Shown("Main/EndHint"));
    EXPECT_FALSE(Shown("Audios"));
    EXPECT_FALSE(At("Main/EndHint/Circle").GetComponent<gamekit::CommonTimedScale>()->enabled());
    Row(2.f);  // 10.9 s left
    EXPECT_TRUE(At("Main/EndHint/Circle").GetComponent<gamekit::CommonTimedScale>()->enabled());
    // The count shows whole seconds with the fraction cut: 10.9 s left reads 10, 5.9 s reads 5 and
    // 0.4 s reads 0.
    EXPECT_EQ(Text("Main/EndHint/Count"), "10");
    Row(5.f);
    EXPECT_EQ(Text("Main/EndHint/Count"), "5");
    Row(5.5f);
    EXPECT_EQ(Text("Main/EndHint/Count"), "0");
    Row(1.f);
    EXPECT_TRUE(CommonGlobal::over);
}

// Sets the distance by hand and calls SetData without stepping a frame, so that the simulated
// machine cannot change the value in between.
TEST_F(CourseTest, TheLapBarFillsAndItsMarksMoveOnAfterEachLap) {
    BCStageControl& stage = StartCourse(0);
    StartRowing();
    engine::UISprite& bar = *At("Main/Lap/Fill").GetComponent<engine::UISprite>();
    KelvoGlobal::playerStatistics.Distance = 2999;
    stage.SetData();
    EXPECT_NEAR(bar.fillAmount(), 2999.f / 3000.f, 1e-5f);
    // The marker travels 75 units over a lap of 3000: 2999 / 3000 × 75 = 74.975.
    EXPECT_NEAR(At("Main/Lap/Track/Marker").transform().localPosition().z, 74.975f, 1e-3f);
    EXPECT_EQ(Text("Main/Lap/Mark1"), "1000");
    // At exactly 3000 the call counts the lap but still draws a full bar. The next call moves the
    // marks on by 3000 and starts the bar and marker from zero, so both calls are needed.
    KelvoGlobal::playerStatistics.Distance = 3000;
    stage.SetData();
    EXPECT_EQ(stage.disIndex, 1);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 1);
    stage.SetData();
    EXPECT_EQ(Text("Main/Lap/Mark0"), "3000");
    EXPECT_EQ(Text("Main/Lap/Mark1"), "4000");
    EXPECT_EQ(Text("Main/Lap/Mark3"), "6000");
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0);
    EXPECT_FLOAT_EQ(At("Main/Lap/Track/Marker").transform().localPosition().z, 0);
    // The distance figure is not wrapped with the lap; it keeps the total.
    EXPECT_EQ(Text("Main/Figures/Distance/Value"), "3000");
}

// Sensor states 0 and 1 each have their own picture and hint, and state 2 replaces the picture
// with the rate.
TEST_F(CourseTest, TheHeartStatesShowThePictureTheHintsOrTheRate) {
    StartCourse(0);
    StartRowing();
    plugin->rowing().SetSensorState(0);
    Step(kFrame);
    EXPECT_EQ(At("Main/Figures/Heart/HeartPic").GetComponent<engine::UISprite>()->spriteName(), "xin");
    EXPECT_FALSE(Shown("Main/Figures/Heart/Value"));
    EXPECT_TRUE(Shown("Main/Figures/Heart/HeartPic/HeartHint1"));
    EXPECT_FALSE(Shown("Main/Figures/Heart/HeartPic/HeartHint0"));
    plugin->rowing().SetSensorState(1);
    Step(kFrame);
    EXPECT_EQ(At("Main/Figures/Heart/HeartPic").GetComponent<engine::UISprite>()->spriteName(), "xin1");
    EXPECT_TRUE(Shown("Main/Figures/Heart/HeartPic/HeartHint0"));
    // States without a rate add no samples, so they cannot pull down the average.
    EXPECT_EQ(BCGlobal::heartIndex, 0);

    plugin->rowing().SetSensorState(2);
    plugin->rowing().SetHeartRate(190);  // above 220 − 34
    Row(2.f);
    EXPECT_FALSE(Shown("Main/Figures/Heart/HeartPic"));
    EXPECT_EQ(Text("Main/Figures/Heart/Value"), "190");
    EXPECT_TRUE(Shown("Main/Figures/Heart/OverLimit"));
    EXPECT_EQ(BCGlobal::heartIndex, 4);  // a sample every half second
    // 186 is the limit itself and still allowed; the warning needs a rate above it and goes as
    // soon as the rate is back.
    plugin->rowing().SetHeartRate(186);
    Step(kFrame);
    EXPECT_FALSE(Shown("Main/Figures/Heart/OverLimit"));
}

TEST_F(CourseTest, PauseHoldsTheClocksAndEndingEarlyShowsTheUnfinishedResult) {
    plugin->rowing().SetStrokeRate(24);
    StartCourse(0);
    StartRowing();
    Row(100.f);
    ASSERT_TRUE(Press("Main/BackButton"));
    EXPECT_TRUE(CommonGlobal::pause);
    EXPECT_TRUE(Shown("ExitDialog"));
    // Read after the pause has begun, so that any later change can only come from a clock that ran
    // on.
    const std::string period = Text("Main/Figures/PeriodTime/Value");
    const float distance = KelvoGlobal::playerStatistics.Distance;
    // The machine keeps stroking at 24 a minute during these 20 s, and the distance must hold all
    // the same.
    Row(20.f);
    EXPECT_EQ(Text("Main/Figures/PeriodTime/Value"), period);
    EXPECT_FLOAT_EQ(KelvoGlobal::playerStatistics.Distance, distance);
    ASSERT_TRUE(Press("ExitDialog/CancelButton"));
    EXPECT_FALSE(CommonGlobal::pause);
    // A full second is needed for the text to change, since it shows whole seconds only.
    Row(1.f);
    EXPECT_NE(Text("Main/Figures/PeriodTime/Value"), period);

    ASSERT_TRUE(Press("Main/BackButton"));
    ASSERT_TRUE(Press("ExitDialog/OKButton"));
    // The course is over as after a full one; this flag alone makes the result an unfinished one.
    EXPECT_FALSE(BCGlobal::isFinishTotal);
    EXPECT_TRUE(CommonGlobal::over);
    EXPECT_TRUE(Shown("ResultPanel"));
    EXPECT_FALSE(Shown("ExitDialog"));
    ASSERT_TRUE(Settle());
    StepSeconds(3.5f, kFrame);
    EXPECT_TRUE(Shown("ResultPanel/Fail"));
    EXPECT_TRUE(Shown("ResultPanel/Unfinished"));
    EXPECT_FALSE(Shown("ResultPanel/DetailButton"));
    EXPECT_TRUE(Shown("ResultPanel/Data"));
    // No period ended: nothing booked, every term of the score is 0.
    EXPECT_EQ(Text("ResultPanel/Data/Finish/Value"), "0.0%");
    // Ending early still stores one row under the course's name. The size is asserted first
    // because the next line reads the first element.
    ASSERT_EQ(StoredStatistics().size(), 1u);
    EXPECT_EQ(StoredStatistics()[0].sportevent, "划船课程 — 基础入门");
}

// The same key acts by what is on the screen: Return starts the course or confirms the dialog, and
// Escape opens the dialog, closes it or leaves the result.
TEST_F(CourseTest, KeysStartTheCourseAndOpenAndCloseTheExitDialog) {
    StartCourse(2);
    PressKey(engine::KeyCode::Return);
    // The countdown takes four seconds, so 4.5 s reaches the running course.
    StepSeconds(4.5f, kFrame);
    EXPECT_TRUE(CommonGlobal::start);
    PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(Shown("ExitDialog"));
    PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(Shown("ExitDialog"));
    EXPECT_FALSE(CommonGlobal::pause);
    // Space acts as the skip button and takes the course from the first row to its rest.
    PressKey(engine::KeyCode::Space);
    EXPECT_EQ(BCStageControl::periodIndex, 1);
    PressKey(engine::KeyCode::F12);
    EXPECT_TRUE(CommonGlobal::keyControl);
    PressKey(engine::KeyCode::Escape);
    PressKey(engine::KeyCode::Return);  // the exit dialog's OK: the course ends early
    EXPECT_TRUE(Shown("ResultPanel"));
    EXPECT_FALSE(BCGlobal::isFinishTotal);
    PressKey(engine::KeyCode::Escape);
    Step(kFrame);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "AppScene");
}

// The intro repeats every 76 s. The steps reach 14.9 s, 15.1 s and 76.1 s, where the picture is
// back, and 15 s later the demo shows again. Starting the course removes whichever of the two is
// up.
TEST_F(CourseTest, TheIntroShowsFifteenSecondsThenTheDemoUntil76) {
    StartCourse(2);
    Row(14.9f);
    EXPECT_TRUE(Shown("HintPanel/Intro2"));
    EXPECT_FALSE(Shown("HintPanel/PlayerView"));
    Row(0.2f);
    EXPECT_FALSE(Shown("HintPanel/Intro2"));
    EXPECT_FALSE(Shown("HintPanel/IntroBackground"));
    EXPECT_TRUE(Shown("HintPanel/PlayerView"));
    Row(61.f);
    EXPECT_TRUE(Shown("HintPanel/Intro2"));
    EXPECT_FALSE(Shown("HintPanel/PlayerView"));
    Row(15.f);
    EXPECT_TRUE(Shown("HintPanel/PlayerView"));
    StartRowing();
    EXPECT_FALSE(Shown("HintPanel/PlayerView"));
    EXPECT_FALSE(Shown("HintPanel/Intro2"));
}

TEST_F(CourseTest, TheCountdownShowsItsPicturesASecondEach) {
    StartCourse(0);
    ASSERT_TRUE(Press("HintPanel/StartButton"));
    // isStart is set by the press, while CommonGlobal::start waits for the countdown to end; code
    // that needs a running course must look at the second.
    EXPECT_TRUE(BCStageControl::isStart);
    Step(kFrame);
    Row(0.5f);
    EXPECT_TRUE(Shown("Countdown/Count3"));
    Row(1.f);
    EXPECT_FALSE(Shown("Countdown/Count3"));
    EXPECT_TRUE(Shown("Countdown/Count2"));
    // 3.5 s after the start the fourth and last picture is up and the course is not yet running;
    // one second later it is.
    Row(2.f);
    EXPECT_TRUE(Shown("Countdown/Count开始"));
    EXPECT_FALSE(CommonGlobal::start);
    Row(1.f);
    EXPECT_FALSE(Shown("Countdown"));
    EXPECT_TRUE(CommonGlobal::start);
    EXPECT_TRUE(Shown("Main/View"));
    EXPECT_TRUE(Shown("Main/Figures"));
    EXPECT_TRUE(Shown("Audios"));
}

TEST_F(CourseTest, TheConnectionOverlayShowsWhileTheMachineIsLost) {
    StartCourse(0);
    EXPECT_FALSE(Shown("CommonBleConnectPanel"));
    plugin->link().LoseLink();
    // The connect flag does not have to fall in the frame of the loss, so the test waits for it
    // within a limit.
    ASSERT_TRUE(engine::Loop::StepUntil([] { return !KelvoGlobal::connect; }, 60));
    Step(kFrame);
    EXPECT_TRUE(Shown("CommonBleConnectPanel"));
    // The link is still lost here. An ended course hides the overlay regardless, so it does not
    // cover what follows.
    BCStageControl::isOver = true;
    Step(kFrame);
    EXPECT_FALSE(Shown("CommonBleConnectPanel"));
}

}  // namespace
