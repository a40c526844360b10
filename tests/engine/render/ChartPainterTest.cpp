/*
 * Draws charts into a frame and counts the pixels near a series colour to see where the painter
 * put them. The drawing tests make a chart over a sprite, fill in its data, step one frame and
 * then read the pixels, so the data must be complete before the step. The plot rectangle is asked
 * of the painter itself, which ties the checks to its layout and not to fixed positions. The
 * rounding of values is tested alone, without a chart.
 */
#include "engine/render/ChartPainter.h"

#include <gtest/gtest.h>

#include "engine/charts/LineChart.h"
#include "engine/charts/SeriesGraph.h"
#include "engine/image/ScreenCapture.h"
#include "engine/render/SpriteColor.h"
#include "tests/engine/render/RenderTest.h"

namespace engine::rendertest {
namespace {

class ChartPainterTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Open();
    }

    // A chart over a 300 × 200 sprite at the screen's centre.
    template <class Chart>
    Chart& MakeChart() {
        GameObject& root = Root();
        // Kept for the later checks, which need the sprite's rectangle or change its alpha.
        chartSprite = &Sprite(root.transform(), "chart_bg", Vector3::zero(), 300, 200);
        return chartSprite->gameObject().AddComponent<Chart>();
    }

    // Pixels of a series colour, and how many of them lie outside the plot area.
    struct Drawn {
        int inside = 0;
        int outside = 0;
    };
    // Needs MakeChart first, since chartSprite is null until then. The sprite's rectangle is
    // converted from screen to canvas coordinates, because the pixels are visited in canvas
    // coordinates.
    [[nodiscard]] Drawn SeriesPixels(int series) const {
        const Rect area = frontEnd->renderer().canvas().FromScreen(chartSprite->screenRect());
        const Rect plot = ChartPainter::PlotArea(area);
        const Color32 colour(ChartPainter::SeriesColor(series));
        Drawn drawn;
        ForEachPixel([&](int x, int y, const Color32& p) {
            // Edge pixels blended far from the series colour count neither as inside nor as
            // outside.
            if (!Near(p, colour, 8))
                return;
            const Vector2 at(static_cast<float>(x), static_cast<float>(y));
            // The plot is widened by 2 pixels on each side, so the thickness of a line that runs
            // along the border still counts as inside.
            ++(Rect(plot.x - 2, plot.y - 2, plot.width + 4, plot.height + 4).Contains(at) ? drawn.inside
                                                                                          : drawn.outside);
        });
        return drawn;
    }

    UISprite* chartSprite = nullptr;
};

TEST_F(ChartPainterTest, LineChartDrawsEachSeriesInItsColourInsideThePlot) {
    auto& chart = MakeChart<LineChart>();
    // Becomes series 1: a new line chart takes data for series 0 without one being added.
    chart.AddSeries("power");
    for (int i = 0; i < 30; ++i) {
        chart.AddXAxisData(std::to_string(i));
        // Series 0 runs from 60 to 89 and series 1 cycles through 0 to 6, so on a common axis
        // neither line hides the other.
        chart.AddData(0, static_cast<float>(60 + i));
        chart.AddData(1, static_cast<float>(i % 7));
    }
    Step();
    for (int s = 0; s < 2; ++s) {
        const Drawn drawn = SeriesPixels(s);
        EXPECT_GT(drawn.inside, 100) << s;
        EXPECT_EQ(drawn.outside, 0) << s;
    }
}

TEST_F(ChartPainterTest, HigherValuesAreDrawnHigher) {
    auto& chart = MakeChart<LineChart>();
    chart.AddData(0, 0.f);
    chart.AddData(0, 100.f);
    Step();
    const Rect area = frontEnd->renderer().canvas().FromScreen(chartSprite->screenRect());
    const Rect plot = ChartPainter::PlotArea(area);
    const Color32 colour(ChartPainter::SeriesColor(0));
    // The line climbs from the bottom-left corner of the plot to its top-right corner.
    int leftLow = 0, rightHigh = 0;
    ForEachPixel([&](int x, int y, const Color32& p) {
        if (!Near(p, colour, 8))
            return;
        // Canvas y grows downwards, so the value 0 is looked for near yMax() and the value 100
        // near plot.y.
        if (static_cast<float>(x) < plot.x + 20.f && static_cast<float>(y) > plot.yMax() - 20.f)
            ++leftLow;
        if (static_cast<float>(x) > plot.xMax() - 20.f && static_cast<float>(y) < plot.y + 20.f)
            ++rightHigh;
    });
    EXPECT_GT(leftLow, 0);
    EXPECT_GT(rightHigh, 0);
}

TEST_F(ChartPainterTest, SeriesGraphCutsPointsOutsideItsRanges) {
    auto& graph = MakeChart<SeriesGraph>();
    graph.SetXRange(0, 10);
    graph.SetYRange(0, 100);
    const int series = graph.AddSeries("heart", 3);
    graph.SetPoint(series, 0, Vector2(0, 50));
    graph.SetPoint(series, 1, Vector2(5, 400));  // far above the range
    graph.SetPoint(series, 2, Vector2(10, 50));
    Step();
    const Drawn drawn = SeriesPixels(series);
    // Shows that the graph is still drawn, so that having nothing outside isn't due to an empty
    // plot.
    EXPECT_GT(drawn.inside, 50);
    EXPECT_EQ(drawn.outside, 0);
}

TEST_F(ChartPainterTest, ChartIsHiddenWithItsWidget) {
    auto& chart = MakeChart<LineChart>();
    chart.AddData(0, 1.f);
    chart.AddData(0, 2.f);
    // The two points would make a visible line, so a count of zero comes from the alpha.
    chartSprite->SetAlpha(0.f);
    Step();
    EXPECT_EQ(CountColour(Color32(ChartPainter::SeriesColor(0))), 0);
}

TEST_F(ChartPainterTest, RoundUpGivesOneTwoOrFiveTimesAPowerOfTen) {
    // Zero and negative values give 1, and an exact step such as 1 stays. Other values go up to
    // the next step: 180 is 1.8 times 100 and becomes 200, while 7 passes 5 and becomes 10.
    const std::pair<float, float> cases[] = {{0.f, 1.f}, {-3.f, 1.f}, {1.f, 1.f},     {1.2f, 2.f},
                                             {3.f, 5.f}, {7.f, 10.f}, {180.f, 200.f}, {0.03f, 0.05f}};
    for (const auto& [value, rounded] : cases)
        EXPECT_FLOAT_EQ(ChartPainter::RoundUp(value), rounded) << value;
}

}  // namespace
}  // namespace engine::rendertest
