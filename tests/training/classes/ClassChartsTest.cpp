// The live charts of a class on their own: the axis of the first five minutes and the labels of the
// points after it, a clock that counts live time only (paused, not started or over: no point), the
// highest heart rate, and the power of the class's own force table, whose first point is 0.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "device/KelvoGlobal.h"
#include "engine/charts/LineChart.h"
#include "engine/core/GameObject.h"
#include "games/common/CommonGlobal.h"
#include "tests/support/EngineTest.h"
#include "training/classes/ClassGlobal.h"
#include "training/classes/ClassLineCharts.h"
#include "training/classes/ClassPowerTable.h"

namespace {

using classes::BikeClassGlobal;
using gamekit::CommonGlobal;

constexpr float kFrame = 0.25f;

class ClassChartsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CommonGlobal::InitData();
    }
    template <class Chart>
    static Chart& Place() {
        engine::GameObject& object = engine::GameObject::Create("Chart");
        auto& chart = object.AddComponent<Chart>();
        chart.chart = &object.AddComponent<engine::LineChart>();
        chart.labelData = &object.AddComponent<engine::UILabel>();
        return chart;
    }
};

TEST_F(ClassChartsTest, TheAxisScrollsFromTheSixtyFirstPointOn) {
    auto& heart = Place<classes::BikeClassHeartLineChart>();
    BikeClassGlobal::heartList = {99};  // an earlier class's samples
    Step(kFrame);
    EXPECT_TRUE(BikeClassGlobal::heartList.empty());
    EXPECT_EQ(heart.chart->xLabels().back(), "05:00");
    CommonGlobal::start = true;
    StepFrames(1199, kFrame);  // 60 points, 0 to 295 s, on the axis written at the start
    EXPECT_EQ(heart.chart->series(0).values.size(), 60u);
    EXPECT_EQ(heart.chart->xLabels().front(), "00:05");
    Step(kFrame);  // the 61st point, at 300 s, brings its own label
    EXPECT_EQ(heart.chart->xLabels().back(), "05:00");
    EXPECT_EQ(heart.chart->xLabels().size(), 60u);
    EXPECT_EQ(heart.chart->xLabels().front(), "00:10");
    EXPECT_EQ(BikeClassGlobal::heartListTime.back(), 300);
    StepSeconds(5.f, kFrame);
    EXPECT_EQ(heart.chart->xLabels().back(), "05:05");
    EXPECT_EQ(BikeClassGlobal::heartListTime.size(), 62u);
}

TEST_F(ClassChartsTest, OnlyLiveTimeCounts) {
    Place<classes::BikeClassHeartLineChart>();
    StepSeconds(20, kFrame);  // not started
    CommonGlobal::start = true;
    StepSeconds(7, kFrame);  // points at 0 and 5
    CommonGlobal::pause = true;
    StepSeconds(60, kFrame);
    CommonGlobal::pause = false;
    StepSeconds(6, kFrame);  // 5 s of live time after the point at 5
    CommonGlobal::over = true;
    StepSeconds(60, kFrame);
    EXPECT_EQ(BikeClassGlobal::heartListTime, (std::vector<int>{0, 5, 10}));
}

TEST_F(ClassChartsTest, TheHeartChartShowsTheHighestRateSampledAndTakesZeroLikeAnyRate) {
    auto& heart = Place<classes::BikeClassHeartLineChart>();
    CommonGlobal::start = true;
    KelvoGlobal::heartrate = 0;  // no band
    Step(kFrame);                // the point at 0 s
    for (int rate : {130, 150, 120}) {
        KelvoGlobal::heartrate = rate;
        StepSeconds(5, kFrame);  // the next point
    }
    EXPECT_EQ(BikeClassGlobal::heartList, (std::vector<float>{0, 130, 150, 120}));
    EXPECT_EQ(heart.maxHeart, 150);
    EXPECT_EQ(heart.labelData->text(), "150");
}

TEST_F(ClassChartsTest, PowerFollowsTheClassForceOfTheLevelSentAndItsFirstPointIsZero) {
    auto& power = Place<classes::BikeClassPowerLineChart>();
    CommonGlobal::start = true;
    KelvoGlobal::playerDeviceSpeed = 20;
    BikeClassGlobal::resistance = 8;
    Step(kFrame);
    EXPECT_EQ(BikeClassGlobal::powerList, std::vector<float>{0});
    const float expected = classes::ClassPowerTable::Power(8, 20);
    EXPECT_FLOAT_EQ(power.power, expected);
    EXPECT_EQ(power.labelData->text(), std::to_string(static_cast<int>(std::nearbyint(expected))) + "w");
    StepSeconds(5, kFrame);
    EXPECT_FLOAT_EQ(BikeClassGlobal::powerList.back(), expected);
    BikeClassGlobal::resistance = 0;  // the machine went away: the force of the levels outside the table
    Step(kFrame);
    EXPECT_FLOAT_EQ(power.power, classes::ClassPowerTable::Power(1, 20));
}

}  // namespace
