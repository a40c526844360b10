/*
 * Checks how a line chart bounds its data: the axis labels and the values of a series are lists
 * that drop their oldest entry once a limit is passed. Labels and series have separate limits,
 * which can also be set together, and a series limit of 0 keeps everything. The fixture makes a
 * new chart for each test, and that chart already has one series, at index 0.
 */
#include "engine/charts/LineChart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Turns 65 into 01:05. Minutes do not roll over into hours, so 3600 gives 60:00.
std::string MinutesSeconds(int seconds) {
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return two(seconds / 60) + ":" + two(seconds % 60);
}

class LineChartTest : public testing::EngineTest {
protected:
    void SetUp() override {
        // The base set-up goes first, before any object is created.
        EngineTest::SetUp();
        chart = &GameObject::Create("LineChart").AddComponent<LineChart>();
    }
    // Belongs to its game object; the fixture does not delete it.
    LineChart* chart = nullptr;
};

TEST_F(LineChartTest, PrefilledTimeAxisScrollsOneLabelPerAddedPoint) {
    // As the live charts set up: keep 60, then append 61 labels 00:00 .. 05:00.
    chart->SetXAxisMaxCache(60);
    chart->SetSeriesMaxCache(0, 60);
    // The last label pushes out 00:00, so the axis is full before the first live point arrives.
    for (int s = 0; s <= 300; s += 5) chart->AddXAxisData(MinutesSeconds(s));
    ASSERT_EQ(chart->xLabels().size(), 60u);
    EXPECT_EQ(chart->xLabels().front(), "00:05");
    EXPECT_EQ(chart->xLabels().back(), "05:00");

    chart->AddXAxisData("05:05");
    EXPECT_EQ(chart->xLabels().size(), 60u);
    EXPECT_EQ(chart->xLabels().front(), "00:10");
    EXPECT_EQ(chart->xLabels().back(), "05:05");
}

TEST_F(LineChartTest, SeriesKeepTheirNewestValuesUpToTheirCache) {
    struct Case {
        int cache;
        int added;
        std::size_t kept;
        float first;
    };
    // kept is the smaller of added and cache, and first is added minus kept: 130 values with a
    // cache of 60 leave 70 to 129. The counts 59, 60 and 61 lie around the limit.
    const std::vector<Case> cases = {{60, 59, 59, 0.f},   {60, 60, 60, 0.f},  {60, 61, 60, 1.f},
                                     {60, 130, 60, 70.f}, {0, 130, 130, 0.f}, {1, 3, 1, 2.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cache) + " / " + std::to_string(c.added));
        // The chart is shared by the cases, so the values of the one before have to go.
        chart->ClearData();
        chart->SetSeriesMaxCache(0, c.cache);
        for (int i = 0; i < c.added; ++i) chart->AddData(0, static_cast<float>(i));
        const auto& values = chart->series(0).values;
        // Must stop on failure, since front() and back() are undefined on an empty vector.
        ASSERT_EQ(values.size(), c.kept);
        EXPECT_EQ(values.front(), c.first);
        EXPECT_EQ(values.back(), static_cast<float>(c.added - 1));
    }
}

TEST_F(LineChartTest, LoweringTheCacheTrimsAtOnceAndClearKeepsTheCache) {
    for (int i = 0; i < 10; ++i) {
        chart->AddXAxisData(std::to_string(i));
        chart->AddData(0, static_cast<float>(i));
    }
    // Both lists hold 10 entries and lose their first six here, without waiting for another add.
    chart->SetMaxCache(4);
    EXPECT_EQ(chart->xLabels(), (std::vector<std::string>{"6", "7", "8", "9"}));
    EXPECT_EQ(chart->series(0).values, (std::vector<float>{6, 7, 8, 9}));

    chart->ClearData();
    EXPECT_TRUE(chart->xLabels().empty());
    EXPECT_TRUE(chart->series(0).values.empty());
    // Six values against the limit of 4 show that the limit outlived the clearing.
    for (int i = 0; i < 6; ++i) chart->AddData(0, static_cast<float>(i));
    EXPECT_EQ(chart->series(0).values.size(), 4u);
    EXPECT_EQ(chart->series(0).maxCache, 4);
}

TEST_F(LineChartTest, SeriesAreIndependent) {
    const int power = chart->AddSeries("power");
    chart->SetSeriesMaxCache(0, 2);
    chart->SetSeriesMaxCache(power, 3);
    // The series get different values as well as different limits, so data landing in the wrong
    // one would show.
    for (int i = 0; i < 5; ++i) {
        chart->AddData(0, static_cast<float>(i));
        chart->AddData(power, static_cast<float>(10 * i));
    }
    EXPECT_EQ(chart->series(0).values, (std::vector<float>{3, 4}));
    EXPECT_EQ(chart->series(power).values, (std::vector<float>{20, 30, 40}));
    EXPECT_EQ(chart->series(power).name, "power");
}

TEST_F(LineChartTest, MissingSeriesIsLoggedAndChangesNothing) {
    chart->AddData(3, 1.f);
    chart->SetSeriesMaxCache(-1, 5);
    EXPECT_TRUE(chart->series(7).values.empty());
    // One error for each of the three calls above, the read included. That read yields an empty
    // series rather than failing.
    EXPECT_EQ(log().Count(LogLevel::Error), 3);
    EXPECT_EQ(chart->seriesCount(), 1);
    EXPECT_TRUE(chart->series(0).values.empty());
}

TEST_F(LineChartTest, RefreshIsCounted) {
    EXPECT_EQ(chart->refreshCount(), 0);
    chart->RefreshChart();
    chart->RefreshChart();
    EXPECT_EQ(chart->refreshCount(), 2);
}

}  // namespace
}  // namespace engine
