/*
 * Draws line charts and series graphs on a Canvas, with axes, labels in the margins and one line
 * per series. Both Draw overloads cut a plot out of the given area, find the value ranges and map
 * values linearly to canvas points; y grows downward there, so heights are subtracted from the
 * plot's lower edge. Only the series lines are clipped to the plot, because the labels lie outside
 * it.
 */
#include "engine/render/ChartPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/charts/LineChart.h"
#include "engine/charts/SeriesGraph.h"
#include "engine/render/Canvas.h"
#include "engine/text/NumberFormat.h"

namespace engine {

namespace {

// Margins are shares of the area's width and height, kept free for the labels.
constexpr float kLeftMargin = 0.12f;
constexpr float kBottomMargin = 0.14f;
constexpr float kLabelGap = 8.f;  // pixels between neighbouring x labels
constexpr Color kLabelColor{0.85f, 0.85f, 0.85f, 1.f};

int LabelSizeFor(const Rect& area) {
    // An area 250 pixels high gives 17.5, cut to 17; the limits keep labels legible in small
    // charts and modest in large ones.
    return std::clamp(static_cast<int>(area.height * 0.07f), 10, 28);
}

float LineWidthFor(const Rect& area) {
    return std::max(2.f, area.height / 150.f);
}

}  // namespace

ChartPainter::ChartPainter(Canvas& canvas) : canvas_(canvas) {}

Color ChartPainter::SeriesColor(int index) {
    static const Color kColors[] = {{1.f, 0.42f, 0.35f}, {0.35f, 0.8f, 1.f}, {0.55f, 0.95f, 0.45f},
                                    {1.f, 0.82f, 0.3f},  {0.8f, 0.55f, 1.f}, {1.f, 0.55f, 0.8f}};
    constexpr int kCount = static_cast<int>(sizeof(kColors) / sizeof(kColors[0]));
    // The second modulo keeps negative indices in range: with six colours, 7 gives colour 1 and -1
    // gives colour 5.
    return kColors[((index % kCount) + kCount) % kCount];
}

Rect ChartPainter::PlotArea(const Rect& area) {
    const float left = area.width * kLeftMargin;
    const float bottom = area.height * kBottomMargin;
    return Rect(area.x + left, area.y, std::max(0.f, area.width - left), std::max(0.f, area.height - bottom));
}

float ChartPainter::RoundUp(float value) {
    // Zero, negative and NaN values end here, before the logarithm, so a chart whose values are
    // all zero still gets a span of 1.
    if (!(value > 0.f))
        return 1.f;
    // Rounds up to 1, 2 or 5 times a power of ten: for 37 the power is 10, the steps 10 and 20 are
    // too small, and 50 is returned.
    const float power = std::pow(10.f, std::floor(std::log10(value)));
    for (float step : {1.f, 2.f, 5.f, 10.f})
        if (step * power >= value)
            return step * power;
    return 10.f * power;
}

void ChartPainter::DrawAxes(const Rect& plot, float alpha) {
    // Upper left, lower left, lower right: one open strip draws both axes.
    const Vector2 axes[3] = {
        {plot.xMin(), plot.yMin()}, {plot.xMin(), plot.yMax()}, {plot.xMax(), plot.yMax()}};
    canvas_.DrawPolyline(axes, Color(0.85f, 0.85f, 0.85f, 0.8f * alpha), LineWidthFor(plot));
}

float ChartPainter::DrawLabel(const std::string& text, const Vector2& anchor, const Vector2& pivot, int size,
                              float alpha) {
    const TextImage& image = canvas_.text().Render(TextRequest::Plain(text, kLabelColor, size));
    // The pivot is the share of the label's size that lies before the anchor: {1, 0} puts its
    // top-right corner there, and {0.5, 0} centres it below.
    const Vector2 at(anchor.x - static_cast<float>(image.width) * pivot.x,
                     anchor.y - static_cast<float>(image.height) * pivot.y);
    canvas_.DrawText(image, at, alpha);
    return static_cast<float>(image.width);
}

void ChartPainter::DrawSeries(const Rect& plot, const std::vector<Vector2>& points, int index, float alpha) {
    Color color = SeriesColor(index);
    color.a = alpha;
    canvas_.PushClip(plot);
    canvas_.DrawPolyline(points, color, LineWidthFor(plot));
    canvas_.PopClip();
}

void ChartPainter::Draw(const LineChart& chart, const Rect& area, float alpha) {
    const Rect plot = PlotArea(area);
    const int size = LabelSizeFor(area);
    std::size_t count = chart.xLabels().size();
    // Starting both at 0 keeps zero within the range even when all values lie on one side of it.
    float low = 0.f;
    float high = 0.f;
    for (int s = 0; s < chart.seriesCount(); ++s) {
        const auto& values = chart.series(s).values;
        count = std::max(count, values.size());
        for (float v : values) {
            // NaN and infinite values must not stretch the range, though they still count as
            // positions along x.
            if (!std::isfinite(v))
                continue;
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    // Only the top is moved: values from -3 to 4 span 7, which rounds up to 10, so the axis runs
    // from -3 to 7.
    high = low + RoundUp(high - low);
    DrawAxes(plot, alpha);
    DrawLabel(text::General(high), {plot.xMin() - 4.f, plot.yMin()}, {1.f, 0.f}, size, alpha);
    DrawLabel(text::General(low), {plot.xMin() - 4.f, plot.yMax()}, {1.f, 1.f}, size, alpha);
    if (count == 0)
        return;
    // A single position has no spacing and sits on the left edge.
    const float spacing = count > 1 ? plot.width / static_cast<float>(count - 1) : 0.f;
    auto xAt = [&](std::size_t i) { return plot.xMin() + spacing * static_cast<float>(i); };

    // Every k-th label, k as small as lets them stand apart.
    const auto& labels = chart.xLabels();
    if (!labels.empty()) {
        const TextImage& probe = canvas_.text().Render(TextRequest::Plain(labels.front(), kLabelColor, size));
        const float labelWidth = static_cast<float>(probe.width) + kLabelGap;
        // Only the first label is measured. If it is 52 pixels wide, it needs 60 with the gap; at
        // a spacing of 25 that is 2.4 positions, so every third label is drawn.
        const std::size_t every =
            spacing > 0.f
                ? std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(labelWidth / spacing)))
                : 1;
        for (std::size_t i = 0; i < labels.size(); i += every)
            DrawLabel(labels[i], {xAt(i), plot.yMax() + 4.f}, {0.5f, 0.f}, size, alpha);
    }
    for (int s = 0; s < chart.seriesCount(); ++s) {
        const auto& values = chart.series(s).values;
        std::vector<Vector2> points;
        for (std::size_t i = 0; i < values.size(); ++i) {
            // A skipped value leaves no break: the line runs straight from its left neighbour to
            // its right one, each at its own x.
            if (!std::isfinite(values[i]))
                continue;
            const float share = (values[i] - low) / (high - low);
            points.emplace_back(xAt(i), plot.yMax() - share * plot.height);
        }
        DrawSeries(plot, points, s, alpha);
    }
}

void ChartPainter::Draw(const SeriesGraph& graph, const Rect& area, float alpha) {
    const Rect plot = PlotArea(area);
    const int size = LabelSizeFor(area);
    const SeriesGraph::Range x = graph.xRange();
    const SeriesGraph::Range y = graph.yRange();
    DrawAxes(plot, alpha);
    DrawLabel(text::General(y.max), {plot.xMin() - 4.f, plot.yMin()}, {1.f, 0.f}, size, alpha);
    DrawLabel(text::General(y.min), {plot.xMin() - 4.f, plot.yMax()}, {1.f, 1.f}, size, alpha);
    DrawLabel(text::General(x.min), {plot.xMin(), plot.yMax() + 4.f}, {0.f, 0.f}, size, alpha);
    DrawLabel(text::General(x.max), {plot.xMax(), plot.yMax() + 4.f}, {1.f, 0.f}, size, alpha);
    const float xSpan = x.max - x.min;
    const float ySpan = y.max - y.min;
    // The spans are divisors below, so a zero or non-finite one ends the drawing with axes and
    // labels only.
    if (xSpan == 0.f || ySpan == 0.f || !std::isfinite(xSpan) || !std::isfinite(ySpan))
        return;
    int index = 0;
    for (const SeriesGraph::Series& series : graph.allSeries()) {
        std::vector<Vector2> points;
        // Points beyond the ranges land outside the plot, where the clip in DrawSeries cuts the
        // line off. With y from 10 to 30 and a plot 200 high, the value 15 lies 50 pixels above
        // the lower edge.
        for (const Vector2& p : series.points)
            points.emplace_back(plot.xMin() + (p.x - x.min) / xSpan * plot.width,
                                plot.yMax() - (p.y - y.min) / ySpan * plot.height);
        DrawSeries(plot, points, index++, alpha);
    }
}

}  // namespace engine
