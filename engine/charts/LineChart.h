#pragma once
// A line chart: one category x axis of text labels and one or more series of values. The axis and
// each series keep at most their cache count of entries (0: no limit); adding beyond it drops the
// oldest, so a chart that is fed one point at a time scrolls. The state is what a front end draws.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class LineChart : public Component {
public:
    struct Series {
        std::string name;
        std::vector<float> values;
        int maxCache = 0;
    };

    LineChart();

    [[nodiscard]] const std::vector<std::string>& xLabels() const { return labels_; }
    [[nodiscard]] int xAxisMaxCache() const { return labelCache_; }
    // Also trims the labels already there to the new count.
    void SetXAxisMaxCache(int count);
    void AddXAxisData(std::string label);

    // A new empty series; returns its index. A chart starts with one series.
    int AddSeries(std::string name);
    [[nodiscard]] int seriesCount() const { return static_cast<int>(series_.size()); }
    // An index out of range gives an empty series (and a log line).
    [[nodiscard]] const Series& series(int index) const;
    void SetSeriesMaxCache(int index, int count);
    void AddData(int index, float value);
    // The same cache count for the axis and every series.
    void SetMaxCache(int count);

    // Asks the front end to redraw; counted, so a test can see that the chart was refreshed.
    void RefreshChart() { ++refreshCount_; }
    [[nodiscard]] int refreshCount() const { return refreshCount_; }
    // Removes every label and value; caches and series stay.
    void ClearData();

private:
    [[nodiscard]] Series* Find(int index, const char* operation);

    std::vector<std::string> labels_;
    int labelCache_ = 0;
    std::vector<Series> series_;
    int refreshCount_ = 0;
};

}  // namespace engine
