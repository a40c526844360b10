/*
 * Keeps point series whose length is fixed when they are added; points are then overwritten in
 * place. Reads and writes check both indices through pointCount before touching the vectors, so a
 * bad index cannot reach them.
 */
#include "engine/charts/SeriesGraph.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

int SeriesGraph::AddSeries(std::string name, int pointCount) {
    series_.push_back(
        Series{std::move(name), std::vector<Vector2>(static_cast<std::size_t>(std::max(0, pointCount)))});
    return seriesCount() - 1;
}

int SeriesGraph::pointCount(int series) const {
    // A missing series counts as having no points, so a caller's single test of the point index
    // rejects a bad series too.
    if (series < 0 || series >= seriesCount())
        return 0;
    return static_cast<int>(series_[static_cast<std::size_t>(series)].points.size());
}

Vector2 SeriesGraph::point(int series, int index) const {
    if (index < 0 || index >= pointCount(series))
        return Vector2::zero();
    return series_[static_cast<std::size_t>(series)].points[static_cast<std::size_t>(index)];
}

void SeriesGraph::SetPoint(int series, int index, const Vector2& value) {
    if (index < 0 || index >= pointCount(series)) {
        Log::Error("charts", "SeriesGraph \"" + gameObject().name() + "\": no point " +
                                 std::to_string(index) + " in series " + std::to_string(series));
        return;
    }
    series_[static_cast<std::size_t>(series)].points[static_cast<std::size_t>(index)] = value;
}

}  // namespace engine
