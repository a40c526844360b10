#pragma once
// The clock of a live chart that takes one point every few seconds of running time and scrolls
// along a time axis of "mm:ss" labels, as the class charts and the free-training charts do: the
// axis starts with the labels of its first window (00:00, 00:05, ... 05:00 for 60 points every
// 5 s), so the first points need no label of their own; from the point after the window on, each
// point brings its own label and the oldest drops out.
//
// The first point comes in the first frame (refreshTime starts one interval back); each later one
// in the first frame at least `refreshInterval` seconds after the whole second of the one before.

#include <string>

#include "engine/charts/LineChart.h"

namespace gamekit {

class LiveChartClock {
public:
    int currentDataCount = 0;     // points taken so far
    int maxCacheDataNumber = 60;  // points (and axis labels) a chart keeps
    float currentTime = 0;        // seconds this clock has run
    int refreshTime = -5;         // whole second of the last point
    int refreshInterval = 5;      // seconds between points

    // Back to the start: no point taken yet, so the next frame takes one.
    void Restart();
    // The chart keeps `maxCacheDataNumber` entries on its axis and in its first series, and its
    // axis holds the labels of the first window.
    void PrepareChart(engine::LineChart& chart) const;
    // Runs the clock for one frame; true when this frame takes a point (the count and
    // refreshTime then describe it).
    bool Advance(float seconds);
    // The point just taken lies beyond the first window, so it appends its own label.
    [[nodiscard]] bool PointNeedsLabel() const { return currentDataCount > maxCacheDataNumber; }
    // "mm:ss" of the point just taken.
    [[nodiscard]] std::string PointLabel() const;
};

}  // namespace gamekit
