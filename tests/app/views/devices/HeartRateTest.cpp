/*
 * Checks the heart-rate view: a chart that gains a point about every five seconds, and a label and
 * a sprite that follow the machine's rate. Time is moved on by stepping frames, and the tests read
 * the view's counters and the chart's series and labels. The chart keeps 60 entries, so it first
 * fills up and then scrolls, with values and labels shifting together.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/views/DeviceViews.h"
#include "app/views/HeartRateControl.h"
#include "engine/core/Screen.h"
#include "engine/text/TimeFormat.h"
#include "tests/app/views/devices/DeviceViewsTest.h"

namespace {

class HeartRateTest : public DeviceViewsTest {};

TEST_F(HeartRateTest, TheChartStartsWithFiveMinutesOfLabelsAndAPointInTheFirstFrame) {
    auto& view = Open<HeartRateControl>(DeviceViews::heartRateView);
    ASSERT_TRUE(view.chart);
    const engine::LineChart& chart = *view.chart;
    // 61 labels from 00:00 to 05:00 into a cache of 60.
    ASSERT_EQ(chart.xLabels().size(), 60u);
    // Five minutes at one label per five seconds make 300 / 5 + 1 = 61, so the oldest, 00:00, has
    // already dropped out.
    EXPECT_EQ(chart.xLabels().front(), "00:05");
    EXPECT_EQ(chart.xLabels().back(), "05:00");
    EXPECT_EQ(view.currentDataCount, 1);
    EXPECT_EQ(chart.series(0).values.size(), 1u);
    EXPECT_EQ(chart.refreshCount(), 1);

    // The second point is due after five seconds: at 4.8 there is still one, at 5.1 there are two.
    StepSeconds(4.8f, 0.1f);
    EXPECT_EQ(view.currentDataCount, 1);
    StepSeconds(0.3f, 0.1f);
    EXPECT_EQ(view.currentDataCount, 2);
}

TEST_F(HeartRateTest, TheChartFillsAndThenScrollsWithItsOwnTimeLabels) {
    auto& view = Open<HeartRateControl>(DeviceViews::heartRateView);
    const engine::LineChart& chart = *view.chart;
    // Steps until the next point is on the chart.
    const auto nextPoint = [&] {
        const int count = view.currentDataCount;
        // 100 steps of 0.1 s allow up to ten seconds for a point that is due about every five.
        ASSERT_TRUE(engine::Loop::StepUntil([&] { return view.currentDataCount > count; }, 100, 0.1f));
    };
    while (view.currentDataCount < 60) nextPoint();
    EXPECT_EQ(chart.series(0).values.size(), 60u);
    EXPECT_EQ(chart.xLabels().back(), "05:00");
    // Between the first and the 60th point lie 59 intervals, 59 * 5 = 295 s. The tolerance takes
    // up the small overrun that frame steps add.
    EXPECT_NEAR(view.currentTime, 295.f, 3.f);

    nextPoint();  // the 61st point brings the label of its own time
    EXPECT_EQ(chart.series(0).values.size(), 60u);
    ASSERT_EQ(chart.xLabels().size(), 60u);
    EXPECT_EQ(chart.xLabels().back(), engine::text::MinutesSeconds(std::floor(view.currentTime)));
    // The new label pushed 00:05 out at the front.
    EXPECT_EQ(chart.xLabels().front(), "00:10");
    nextPoint();
    EXPECT_EQ(chart.xLabels().back(), engine::text::MinutesSeconds(std::floor(view.currentTime)));
    EXPECT_EQ(chart.xLabels().front(), "00:15");
}

TEST_F(HeartRateTest, ShowsTheHeartRateOfTheMachineAndBeatsOnlyWithOne) {
    auto& view = Open<HeartRateControl>(DeviceViews::heartRateView);
    StepFrames(3);
    EXPECT_EQ(view.heartrateLabel->text(), "0");
    EXPECT_FALSE(view.heartrateSprite->enabled());

    BindSimulatedMachine("KelvoYN_HC");
    plugin().rowing().SetHeartRate(72);
    StepFrames(3);
    EXPECT_EQ(view.heartrateLabel->text(), "72");
    EXPECT_TRUE(view.heartrateSprite->enabled());
    StepSeconds(5.1f, 0.1f);
    // The steps above last longer than one interval, so the newest point was taken after the rate
    // had been set to 72.
    EXPECT_EQ(view.chart->series(0).values.back(), 72.f);
}

TEST_F(HeartRateTest, OnATallScreenTheChartMovesUp) {
    engine::Screen::SetResolution(1080, 2340);
    auto& view = Open<HeartRateControl>(DeviceViews::heartRateView);
    engine::Transform* lineChart = view.heartrateTable->transform().Find("LineChart");
    ASSERT_NE(lineChart, nullptr);
    // For a height of 2340 this is -100 - 420 * 0.22 = -192.4; at 1920 the second term would
    // vanish.
    EXPECT_NEAR(lineChart->localPosition().y, -100 + (1920 - 2340) * 0.22f, 1e-3f);
}

TEST_F(HeartRateTest, BackAndDestroyTakeTheChartWithThem) {
    auto& view = Open<HeartRateControl>(DeviceViews::heartRateView);
    // The reference turns empty once its object is destroyed, so it can still be asked after the
    // view has gone.
    engine::Ref<engine::GameObject> table = view.heartrateTable;
    view.Back();
    Step();
    EXPECT_FALSE(table);
    EXPECT_EQ(CurrentViewName(), "LoginView");
    EXPECT_EQ(HeartRateControl::Instance.get(), nullptr);

    // The second round leaves through a view change with reset and not through Back, so the
    // chart's removal must not depend on Back being called.
    auto& again = Open<HeartRateControl>(DeviceViews::heartRateView);
    table = again.heartrateTable;
    AppControl::Instance->ChangeView(DeviceViews::healthView, /*reset=*/true);
    Step();
    EXPECT_FALSE(table);
}

}  // namespace
