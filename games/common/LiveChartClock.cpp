/*
 * Counts running time and decides in which frames a chart takes a point. Restart and PrepareChart
 * come before a run; then PointLabel describes the point after each Advance that returned true.
 */
#include "games/common/LiveChartClock.h"

#include <cmath>

#include "engine/text/TimeFormat.h"

namespace gamekit {

void LiveChartClock::Restart() {
    currentDataCount = 0;
    currentTime = 0;
    refreshTime = -refreshInterval;
}

void LiveChartClock::PrepareChart(engine::LineChart& chart) const {
    chart.SetXAxisMaxCache(maxCacheDataNumber);
    for (int point = 0; point <= maxCacheDataNumber; ++point)
        chart.AddXAxisData(engine::text::MinutesSeconds(static_cast<float>(point * refreshInterval)));
    chart.SetSeriesMaxCache(0, maxCacheDataNumber);
}

bool LiveChartClock::Advance(float seconds) {
    currentTime += seconds;
    if (currentTime - static_cast<float>(refreshTime) < static_cast<float>(refreshInterval))
        return false;
    // Flooring stops frame overshoot from adding up: a point taken at 5.03 s counts as 5, so the
    // next is due at 10, not 10.03.
    refreshTime = static_cast<int>(std::floor(currentTime));
    ++currentDataCount;
    return true;
}

std::string LiveChartClock::PointLabel() const {
    return engine::text::MinutesSeconds(static_cast<float>(refreshTime));
}

}  // namespace gamekit
