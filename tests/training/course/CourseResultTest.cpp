// The completion score, the result panel and the detail sheet from the course's bookings, and the
// statistics upload stored in the stand-in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/KelvoGlobal.h"
#include "engine/charts/SeriesGraph.h"
#include "engine/ui/UISprite.h"
#include "games/common/CommonGlobal.h"
#include "tests/training/course/CourseTest.h"
#include "training/course/BCDetailDataControl.h"
#include "training/course/BCGlobal.h"
#include "training/course/BCResultControl.h"
#include "training/course/BCSelectClass.h"
#include "training/course/BCStageControl.h"

namespace {

using course::BCDetailDataControl;
using course::BCGlobal;
using course::BCStageControl;

// Bookings of `periods` row periods, each with these strokes, force sum and heart samples.
void Book(int periods, std::int32_t strokes, float forceSum, std::int32_t heartTotal,
          std::int32_t heartCount) {
    // Lists are emptied first so a table case never adds to the bookings of the one before. The
    // six lists run in parallel: one entry in each per row period, at the same index.
    BCGlobal::ClearMeasurements();
    for (int i = 0; i < periods; ++i) {
        BCGlobal::distanceList.push_back(1000);
        BCGlobal::caloriesList.push_back(20);
        BCGlobal::spmCountList.push_back(strokes);
        BCGlobal::powerList.push_back(forceSum);
        BCGlobal::periodHeartTotalList.push_back(heartTotal);
        BCGlobal::periodHeartCountList.push_back(heartCount);
    }
}

// The expected values fit a period worth 1/periods and split into three equal parts: one for
// having been booked, one for the force and one for the heart rate. Average force is the sum over
// the strokes, so 60 over 2 strokes is 30, exactly the target.
TEST(CourseScoreTest, TheCompletionScoreAtItsBoundaries) {
    struct Case {
        const char* what;
        int periods;
        std::int32_t strokes;
        float forceSum;
        std::int32_t heartTotal;
        std::int32_t heartCount;
        float completion;
    };
    // Scores are measured against these shared targets, so they have to be in place before the
    // table is evaluated.
    BCGlobal::forceTarget = 30;
    BCGlobal::heartTarget = 130;
    // Half the force with no heart samples gives 1/3 + 1/6 + 0 = 0.5. Twice the force (120 / 2 =
    // 60) brings the force part to 0 and leaves 2/3. At 65 the result is still 2/3, so the part
    // stops at 0 instead of turning negative. Without strokes or heart samples a booked period
    // keeps its first third.
    const std::vector<Case> cases = {
        {"on every target", 5, 2, 60, 260, 2, 1.f},
        {"half the force, no heart", 5, 2, 30, 0, 0, 0.5f},
        {"twice the force", 5, 2, 120, 130, 1, 2.f / 3.f},
        {"more than twice the force", 5, 2, 130, 130, 1, 2.f / 3.f},
        {"no strokes, no heart", 3, 0, 0, 0, 0, 1.f / 3.f},
        {"a heart rate of 0 counts no more", 3, 2, 60, 0, 5, 2.f / 3.f},
    };
    for (const Case& c : cases) {
        Book(c.periods, c.strokes, c.forceSum, c.heartTotal, c.heartCount);
        EXPECT_NEAR(BCGlobal::Completion(c.periods), c.completion, 1e-6f) << c.what;
    }
    // A single period out of three at half force: 0.5 of its share of 1/3.
    Book(3, 2, 30, 0, 0);
    EXPECT_NEAR(BCGlobal::PeriodScore(0, 3), 0.5f / 3.f, 1e-6f);
    // A course ended in its second row period: the periods without bookings score 0, and the
    // period booked without its heart entry has no heart term.
    Book(1, 2, 60, 260, 2);
    // The second period gets strokes and force but no heart entry, leaving the lists with
    // different lengths. It earns two of its three parts, 2/3 of 1/5 = 2/15, on top of the full
    // 1/5 of the first period.
    BCGlobal::spmCountList.push_back(2);
    BCGlobal::powerList.push_back(60);
    EXPECT_NEAR(BCGlobal::Completion(5), 1.f / 5.f + 2.f / 15.f, 1e-6f);
    // An index below the first period and a course of no periods both give 0, so neither reads
    // outside the lists nor divides by zero.
    EXPECT_FLOAT_EQ(BCGlobal::PeriodScore(-1, 5), 0);
    EXPECT_FLOAT_EQ(BCGlobal::PeriodScore(0, 0), 0);
}

TEST(CourseScoreTest, TheFormatsOfTimesAndPaces) {
    EXPECT_EQ(BCStageControl::SetSpeedFormat(500.f / 150.f), "3:20");
    EXPECT_EQ(BCStageControl::SetSpeedFormat(500.f / (2.f * 60.f)), "4:09");
    // Minutes are not carried into hours.
    EXPECT_EQ(BCStageControl::SetTimeFormat(5760), "96:00");
    // The time is packed as minutes times 100 plus seconds, ready to be split into four digits:
    // 1890 s is 31 min 30 s, so 3130.
    EXPECT_EQ(BCDetailDataControl::SetTimeFormatInt(1890), 3130);
    EXPECT_EQ(BCDetailDataControl::SetTimeFormatInt(3840), 6400);
    // The index counts from zero, and one past the sixth numeral gives an empty string.
    EXPECT_EQ(BCDetailDataControl::SetChineseNumber(0), "一");
    EXPECT_EQ(BCDetailDataControl::SetChineseNumber(5), "六");
    EXPECT_EQ(BCDetailDataControl::SetChineseNumber(6), "");
    // Meeting the heart target means exceeding it; equality is not enough.
    EXPECT_EQ(course::BCResultControl::HeartVerdict(130, 130), "未达标");
    EXPECT_EQ(course::BCResultControl::HeartVerdict(131, 130), "达标");
}

// Writes a course's measurements directly instead of rowing it, so the tests can compare exact
// texts. The per-period lists, the raw samples and the totals hold the same course and have to
// agree, because the panel and the sheet draw on different ones.
class CourseResultTest : public CourseTest {
protected:
    // The course ended finished, every row period on its force target, with these heart samples;
    // its result panel is shown.
    void FinishCourse(int index, int periods, std::int32_t heartRate) {
        // The start comes first because the force target read next belongs to the course just
        // started.
        StartCourse(index);
        const std::int32_t force = BCGlobal::forceTarget;  // two strokes on the target a period
        Book(periods, 2, 2.f * static_cast<float>(force), heartRate * 4, 4);
        BCGlobal::heartList = std::vector<std::int32_t>(static_cast<std::size_t>(4 * periods), heartRate);
        BCGlobal::forceList = std::vector<std::int32_t>(static_cast<std::size_t>(2 * periods), force);
        BCGlobal::power = 2.f * static_cast<float>(force * periods);
        BCGlobal::isFinishTotal = true;
        KelvoGlobal::playerStatistics.Distance = 1000.f * static_cast<float>(periods);
        // Rowing time only, without the rests: five periods of 300 s make the 1500 s that course 0
        // uploads.
        KelvoGlobal::playerStatistics.Second = static_cast<float>(periods * BCStageControl::sportTimeValue);
        // The machine's own counters, which the engine reads every frame.
        plugin->rowing().SetCaloriesPerStroke(10);
        // Two strokes a period at 10 kcal match the 20 kcal booked for it; five periods give the
        // 100 kcal on the panel.
        for (int stroke = 0; stroke < 2 * periods; ++stroke) plugin->rowing().Stroke();
        // Sum over count is an average of 2.5 m/s, which the detail sheet shows as a pace of 3:20.
        BCStageControl::sumSpeed = 5;
        BCStageControl::speedCount = 2;
        gamekit::CommonGlobal::start = true;
        Stage().SetGameOver();
        Step(kFrame);
        ASSERT_TRUE(Shown("ResultPanel"));
    }
};

TEST_F(CourseResultTest, TheResultOfAFinishedCourseOnItsTargetsAndItsUpload) {
    FinishCourse(0, 5, 130);  // the heart target of course 0 at age 34
    EXPECT_EQ(Text("ResultPanel/Data/Distance/Value"), "5000m");
    EXPECT_EQ(Text("ResultPanel/Data/Calories/Value"), "100kcal");
    EXPECT_EQ(Text("ResultPanel/Data/Time/Value"), "25:00");
    EXPECT_EQ(Text("ResultPanel/Data/SPM/Value"), "0");  // 10 strokes in 25 minutes
    EXPECT_EQ(Text("ResultPanel/Data/Finish/Value"), "100.0%");
    // The two heart rules differ at exactly 130: the completion above counts it in full, the
    // verdict asks for more than the target.
    EXPECT_EQ(Text("ResultPanel/Data/Heart/Value"), "未达标");
    EXPECT_EQ(BCGlobal::avgHeart, 130);
    EXPECT_EQ(BCGlobal::avgForce, 30);

    // The reveal runs in stages: first the trophy with the detail button, then the finished
    // banner, and the data only once the banner has had time to fade in.
    StepSeconds(0.1f, kFrame);
    EXPECT_FALSE(Shown("ResultPanel/Trophy"));
    StepSeconds(0.15f, kFrame);
    EXPECT_TRUE(Shown("ResultPanel/Trophy"));
    EXPECT_TRUE(Shown("ResultPanel/DetailButton"));
    EXPECT_FALSE(Shown("ResultPanel/Finished"));
    StepSeconds(1.5f, kFrame);
    EXPECT_TRUE(Shown("ResultPanel/Finished"));
    const auto& banner = *At("ResultPanel/Finished").GetComponent<engine::UISprite>();
    EXPECT_LT(banner.alpha(), 0.1f);  // fading in
    EXPECT_FALSE(Shown("ResultPanel/Data"));
    StepSeconds(1.5f, kFrame);
    EXPECT_TRUE(Shown("ResultPanel/Data"));
    EXPECT_FLOAT_EQ(banner.alpha(), 1);

    ASSERT_TRUE(Settle());
    const auto rows = StoredStatistics();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].sportevent, "划船课程 — 基础入门");
    // Metres are stored as kilometres with three decimals, so 5000 m becomes 5.000.
    EXPECT_EQ(rows[0].distance, "5.000");
    EXPECT_EQ(rows[0].sportstime, "1500");
    EXPECT_EQ(rows[0].devicetype, "Rowing");
}

// One beat more than in the test above is enough to turn the verdict.
TEST_F(CourseResultTest, AHeartRateAboveTheTargetMeetsIt) {
    FinishCourse(0, 5, 131);
    EXPECT_EQ(Text("ResultPanel/Data/Heart/Value"), "达标");
}

TEST_F(CourseResultTest, TheDetailSheetOfCourse1) {
    FinishCourse(1, 3, 148);
    // Replaced after the result is shown but before the sheet opens, so the bars get distances
    // that differ. The total further down stays 3.000 km, since it comes from the 3000 m of the
    // player statistics and not from this list's sum of 6250.
    BCGlobal::distanceList = {3250, 2500, 500};
    StepSeconds(0.3f, kFrame);  // the reveal shows the detail button
    ASSERT_TRUE(Press("ResultPanel/DetailButton"));
    ASSERT_TRUE(Shown("DetailSheet"));
    EXPECT_EQ(Text("DetailSheet/Title"), "增强塑形划船训练运动数据");
    // The digits spell 31:30, the 1800 s of rowing plus 90 s of rest.
    EXPECT_EQ(Text("DetailSheet/CourseTime/Digit0"), "3");
    EXPECT_EQ(Text("DetailSheet/CourseTime/Digit1"), "1");
    EXPECT_EQ(Text("DetailSheet/CourseTime/Digit2"), "3");
    EXPECT_EQ(Text("DetailSheet/CourseTime/Digit3"), "0");
    EXPECT_EQ(Text("DetailSheet/HeartTable/XEnd"), "31:30");
    // Height is the distance over 2500, capped at 1.2: 3250 would give 1.3, while 500 gives 0.2.
    const std::vector<float> heights = {1.2f, 1.0f, 0.2f};
    // The sheet has six slots of each kind, and those beyond the course's three periods must be
    // hidden.
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i);
        EXPECT_EQ(Shown("DetailSheet/Bars/Range" + n), i < 3) << i;
        EXPECT_EQ(Shown("DetailSheet/Pie/Item" + n), i < 3) << i;
        EXPECT_EQ(Shown("DetailSheet/Rows/Detail" + n), i < 3) << i;
        if (i >= 3)
            continue;
        EXPECT_FLOAT_EQ(At("DetailSheet/Bars/Range" + n + "/Sprite").transform().localScale().y,
                        heights[static_cast<std::size_t>(i)]);
        const auto& ring = *At("DetailSheet/Pie/Ring" + n).GetComponent<engine::UISprite>();
        // The shares are equal although the distances are not. Each ring fills a third and is
        // turned 120 degrees further than the last, so together they close the circle.
        EXPECT_NEAR(ring.fillAmount(), 1.f / 3.f, 1e-6f);
        EXPECT_NEAR(ring.transform().localEulerAngles().z, 120.f * static_cast<float>(i), 1e-3f);
    }
    EXPECT_EQ(Text("DetailSheet/Pie/Item0/Label"), "第一节33.3%");
    EXPECT_EQ(Text("DetailSheet/Pie/Item2/Label"), "第三节33.3%");
    EXPECT_EQ(Text("DetailSheet/Totals/Finish/Value"), "100.0%");
    EXPECT_EQ(Text("DetailSheet/Totals/Distance/Value"), "3.000");
    EXPECT_EQ(Text("DetailSheet/Totals/Speed/Value"), "3:20");  // 2.5 m/s
    EXPECT_EQ(Text("DetailSheet/Totals/Strokes/Value"), "6");
    EXPECT_EQ(Text("DetailSheet/Totals/Second/Value"), "30:00");
    EXPECT_EQ(Text("DetailSheet/Rows/Detail0/LabelTime"), "10:00");
    EXPECT_EQ(Text("DetailSheet/Rows/Detail0/LabelDistance"), "3250");
    // The booked force sum of the period, two strokes of 35, not an average; three such periods
    // give the 210 below.
    EXPECT_EQ(Text("DetailSheet/Rows/Detail0/LabelPower"), "70");
    EXPECT_EQ(Text("DetailSheet/Rows/Detail0/LabelSPM"), "0");  // 2 strokes in 10 minutes
    EXPECT_EQ(Text("DetailSheet/Maxima/PowerLabel"), "210");
    EXPECT_EQ(Text("DetailSheet/Maxima/AvgHeartLabel"), "148");
    EXPECT_EQ(Text("DetailSheet/Maxima/RelaxTimeLabel"), "01:30");
    EXPECT_NEAR(At("DetailSheet/Maxima/AvgHeart").GetComponent<engine::UISprite>()->fillAmount(),
                148.f / 210.f, 1e-6f);
    EXPECT_NEAR(At("DetailSheet/Maxima/RelaxTime").GetComponent<engine::UISprite>()->fillAmount(), 0.25f,
                1e-6f);

    // The heart curve: one point per sample, as far as the samples reach.
    const auto& graph = *At("DetailSheet/HeartTable").GetComponent<engine::SeriesGraph>();
    EXPECT_TRUE(Shown("DetailSheet/HeartTable"));
    EXPECT_EQ(graph.point(0, 0), engine::Vector2(0, 148));
    // Three periods of four samples fill points 0 to 11; point 12 was never set and stays at the
    // origin.
    EXPECT_EQ(graph.point(0, 11), engine::Vector2(11, 148));
    EXPECT_EQ(graph.point(0, 12), engine::Vector2(0, 0));

    ASSERT_TRUE(Press("DetailSheet/CloseButton"));
    Step(kFrame);
    EXPECT_FALSE(Shown("DetailSheet"));
    // Closing also moves the sheet aside, so opening it again has to bring it back to x = 0 within
    // the second allowed below.
    EXPECT_FLOAT_EQ(At("DetailSheet").transform().localPosition().x, BCDetailDataControl::kAsideX);
    ASSERT_TRUE(Press("ResultPanel/DetailButton"));
    StepSeconds(1.f, kFrame);
    EXPECT_FLOAT_EQ(At("DetailSheet").transform().localPosition().x, 0);
}

TEST_F(CourseResultTest, NoHeartSamplesGiveAnEmptyCurveAndNoVerdict) {
    FinishCourse(0, 5, 0);
    // The helper stored samples of value 0, which is not the same as having none. Clearing the
    // list and then hiding and showing the panel makes it compute its values again from an empty
    // list, where the average must be 0.
    BCGlobal::heartList.clear();
    At("ResultPanel").SetActive(false);
    At("ResultPanel").SetActive(true);
    EXPECT_EQ(BCGlobal::avgHeart, 0);
    EXPECT_EQ(Text("ResultPanel/Data/Heart/Value"), "未达标");
    StepSeconds(0.3f, kFrame);
    ASSERT_TRUE(Press("ResultPanel/DetailButton"));
    const auto& graph = *At("DetailSheet/HeartTable").GetComponent<engine::SeriesGraph>();
    EXPECT_EQ(graph.point(0, 0), engine::Vector2(0, 0));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(StoredStatistics().size(), 1u);  // shown twice, uploaded once
}

}  // namespace
