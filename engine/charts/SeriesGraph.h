#pragma once
// A graph of point series over fixed axis ranges (a heart-rate curve over a course). Each series has
// a fixed number of points that are set one by one; points not set keep what they held.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class SeriesGraph : public Component {
public:
    struct Range {
        float min = 0.f;
        float max = 1.f;
    };
    struct Series {
        std::string name;
        std::vector<Vector2> points;
    };

    [[nodiscard]] Range xRange() const { return xRange_; }
    [[nodiscard]] Range yRange() const { return yRange_; }
    void SetXRange(float min, float max) { xRange_ = Range{min, max}; }
    void SetYRange(float min, float max) { yRange_ = Range{min, max}; }

    // A series of pointCount points at (0, 0); returns its index.
    int AddSeries(std::string name, int pointCount);
    [[nodiscard]] int seriesCount() const { return static_cast<int>(series_.size()); }
    [[nodiscard]] int pointCount(int series) const;
    // (0, 0) for a point that does not exist.
    [[nodiscard]] Vector2 point(int series, int index) const;
    // A point that does not exist is left alone (and logged).
    void SetPoint(int series, int index, const Vector2& value);
    [[nodiscard]] const std::vector<Series>& allSeries() const { return series_; }

private:
    Range xRange_;
    Range yRange_;
    std::vector<Series> series_;
};

}  // namespace engine
