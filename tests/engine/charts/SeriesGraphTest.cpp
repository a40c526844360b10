/*
 * Checks a graph whose series get their number of points when they are added and are then
 * overwritten point by point. Writing outside a series logs an error and changes nothing, and
 * reading outside gives zero.
 */
#include "engine/charts/SeriesGraph.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class SeriesGraphTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        graph = &GameObject::Create("Graph").AddComponent<SeriesGraph>();
    }
    SeriesGraph* graph = nullptr;
};

TEST_F(SeriesGraphTest, SamplesFillTheFirstPointsAndTheRestKeepTheirValues) {
    graph->SetXRange(0.f, 50.f);
    graph->SetYRange(40.f, 240.f);
    const int s = graph->AddSeries("heart", 5);
    // Marks the points with a value that no sample has, so untouched ones can be told apart.
    for (int k = 0; k < 5; ++k) graph->SetPoint(s, k, Vector2(-1.f, -1.f));
    const std::vector<float> samples = {90.f, 100.f, 110.f};
    // Stops at the shorter of the two: three samples fill points 0 to 2, while 3 and 4 keep the
    // mark.
    for (int k = 0; k < graph->pointCount(s) && k < static_cast<int>(samples.size()); ++k)
        graph->SetPoint(s, k, Vector2(static_cast<float>(k), samples[static_cast<std::size_t>(k)]));
    EXPECT_EQ(graph->point(s, 0), Vector2(0.f, 90.f));
    EXPECT_EQ(graph->point(s, 2), Vector2(2.f, 110.f));
    EXPECT_EQ(graph->point(s, 3), Vector2(-1.f, -1.f));
    EXPECT_EQ(graph->yRange().min, 40.f);
    EXPECT_EQ(graph->yRange().max, 240.f);
}

TEST_F(SeriesGraphTest, PointsOutsideTheSeriesAreRefused) {
    const int s = graph->AddSeries("a", 2);
    struct Case {
        int series;
        int index;
    };
    // With two points, index 2 is the first past the end and -1 lies before the start; series 5
    // was not added.
    for (const Case& c : {Case{s, 2}, Case{s, -1}, Case{5, 0}})
        graph->SetPoint(c.series, c.index, Vector2(1.f, 1.f));
    // Counted before the reads below, so the three errors come from the writes.
    EXPECT_EQ(log().Count(LogLevel::Error), 3);
    EXPECT_EQ(graph->point(s, 0), Vector2::zero());
    EXPECT_EQ(graph->point(5, 0), Vector2::zero());
    EXPECT_EQ(graph->pointCount(5), 0);
}

}  // namespace
}  // namespace engine
