/*
 * Stores the labels and series values of a chart and keeps them within their cache counts. Each
 * addition or change of a count ends in Trim, so the limits hold after every call. Changes to a
 * series go through Find, which logs a bad index and makes the call do nothing, while reads of a
 * bad index get a shared empty series.
 */
#include "engine/charts/LineChart.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

template <class T>
void Trim(std::vector<T>& entries, int maxCache) {
    if (maxCache <= 0 || entries.size() <= static_cast<std::size_t>(maxCache))
        return;
    // Entries are in order of arrival, so the front holds the oldest: with a count of 3, five
    // entries lose their first two. The return above keeps the iterator arithmetic in range.
    entries.erase(entries.begin(), entries.end() - maxCache);
}

const LineChart::Series& EmptySeries() {
    // Static, so the reference handed out by series() stays valid after the call.
    static const LineChart::Series empty;
    return empty;
}

}  // namespace

LineChart::LineChart() {
    series_.push_back(Series{});
}

void LineChart::SetXAxisMaxCache(int count) {
    labelCache_ = std::max(0, count);
    Trim(labels_, labelCache_);
}

void LineChart::AddXAxisData(std::string label) {
    labels_.push_back(std::move(label));
    Trim(labels_, labelCache_);
}

int LineChart::AddSeries(std::string name) {
    // The cache count starts at 0, so a new series is unlimited even after an earlier SetMaxCache.
    // The constructor has already made series 0, so the first one added gets index 1.
    series_.push_back(Series{std::move(name), {}, 0});
    return seriesCount() - 1;
}

// `operation` only words the log line. The pointer is for immediate use, as AddSeries may move the
// series in memory.
LineChart::Series* LineChart::Find(int index, const char* operation) {
    if (index >= 0 && index < seriesCount())
        return &series_[static_cast<std::size_t>(index)];
    Log::Error("charts", "LineChart \"" + gameObject().name() + "\": " + operation + " of missing series " +
                             std::to_string(index));
    return nullptr;
}

const LineChart::Series& LineChart::series(int index) const {
    if (index >= 0 && index < seriesCount())
        return series_[static_cast<std::size_t>(index)];
    Log::Error("charts", "LineChart \"" + gameObject().name() + "\": no series " + std::to_string(index));
    return EmptySeries();
}

void LineChart::SetSeriesMaxCache(int index, int count) {
    if (Series* s = Find(index, "cache count")) {
        s->maxCache = std::max(0, count);
        Trim(s->values, s->maxCache);
    }
}

void LineChart::AddData(int index, float value) {
    if (Series* s = Find(index, "value")) {
        s->values.push_back(value);
        Trim(s->values, s->maxCache);
    }
}

void LineChart::SetMaxCache(int count) {
    SetXAxisMaxCache(count);
    for (int i = 0; i < seriesCount(); ++i) SetSeriesMaxCache(i, count);
}

void LineChart::ClearData() {
    labels_.clear();
    for (Series& s : series_) s.values.clear();
}

}  // namespace engine
