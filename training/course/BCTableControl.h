#pragma once
// The heart curve of a rowing course: each time its panel is shown it draws the course's heart
// samples into every series of its graph, one point per sample in order (point k is (k, sample k)),
// as far as both the samples and the series' points reach.

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/charts/SeriesGraph.h"
#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

namespace course {

class BCTableControl : public engine::Component {
public:
    static inline engine::InstanceSlot<BCTableControl> Instance;

    engine::Ref<engine::SeriesGraph> series;
    std::vector<float> heartList;
    std::array<float, 2> range = {40, 240};
    bool change = false;
    std::map<std::int32_t, std::vector<float>> data;
    engine::Ref<engine::UILabel> labelX;
    std::int32_t count = 0;
    float curtime = 0;
    float lasttime = 0;

    // Writes the data into the points of one series of the graph.
    void DrawSeries(int seriesIndex, const std::vector<float>& values) const;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace course
