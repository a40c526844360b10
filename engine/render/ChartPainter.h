#pragma once
// Line charts and series graphs as a front end shows them: a left and a bottom axis inside the
// chart's rectangle, the value range at the left, the x labels that fit under the axis, and each
// series as a polyline in a colour of its own. A line chart spreads its entries evenly across the
// axis and scales its values from 0 (or the lowest value, if below) to a round maximum; a series
// graph uses its fixed ranges, and what falls outside them is cut off at the plot's edges.

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class LineChart;
class SeriesGraph;

class ChartPainter {
public:
    explicit ChartPainter(Canvas& canvas);

    // The area is in canvas pixels.
    void Draw(const LineChart& chart, const Rect& area, float alpha);
    void Draw(const SeriesGraph& graph, const Rect& area, float alpha);

    [[nodiscard]] static Color SeriesColor(int index);
    // The plot area within a chart's rectangle (the margins hold the axis labels).
    [[nodiscard]] static Rect PlotArea(const Rect& area);
    // The smallest of 1, 2 or 5 times a power of ten that is at least the value (1 for 0 or less).
    [[nodiscard]] static float RoundUp(float value);

private:
    void DrawAxes(const Rect& plot, float alpha);
    // A text whose box is placed by its pivot (0,0 top left, 1,1 bottom right) on the anchor; its width.
    float DrawLabel(const std::string& text, const Vector2& anchor, const Vector2& pivot, int size,
                    float alpha);
    void DrawSeries(const Rect& plot, const std::vector<Vector2>& points, int index, float alpha);

    Canvas& canvas_;
};

}  // namespace engine
