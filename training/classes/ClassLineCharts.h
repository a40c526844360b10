#pragma once
// The two live charts of a class scene, heart rate and power (BikeClassHeartLineChart, ...): one
// point every 5 s of running time in a window of 60 points that scrolls along a time axis. They are
// also the class's samplers: every point they take goes into the family's sample lists, from which
// the means, the result curves and the saved record are made. A chart samples in every frame in
// which the class runs unpaused and its component is active; the class scene keeps the chart
// components on objects that stay active while their panels are hidden, so the samples do not
// depend on the tab shown.

#include <vector>

#include "engine/charts/LineChart.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UILabel.h"
#include "games/common/LiveChartClock.h"
#include "games/common/ObjectSwitch.h"
#include "training/classes/ClassFamily.h"
#include "training/classes/ClassScreenFit.h"

namespace classes {

// What both charts share: the chart, its clock, its label and the screen fit.
template <class Family>
class ClassLineChart : public engine::Component {
public:
    engine::Ref<engine::LineChart> chart;
    gamekit::LiveChartClock clock;
    engine::Ref<engine::UILabel> labelData;
    engine::Vector2 standardResolusion{ClassScreenFit::kDesignWidth, ClassScreenFit::kDesignHeight};
    engine::Vector2 usingResolusion{ClassScreenFit::kDesignWidth, ClassScreenFit::kDesignHeight};
    gamekit::ObjectList fullScreens;

protected:
    // The set-up: the clock from the start, the sample lists of this chart's kind emptied, the
    // axis of the first window.
    void Prepare(std::vector<int>& times, std::vector<float>& values);
    // The class runs: started, not over, not paused.
    [[nodiscard]] static bool Live();
    // The sampling step of a live frame; true when the frame took a point (drawn and recorded).
    bool Sample(float value, std::vector<int>& times, std::vector<float>& values);
    void FitScreen();
};

template <class Family>
class ClassHeartLineChart : public ClassLineChart<Family> {
public:
    int maxHeart = 0;  // highest heart rate sampled so far

    // Test aid, not called by the flow: a random heart rate from 60 to 199.
    static void TestHeartRate();

protected:
    void Start() override;
    void Update() override;
};

template <class Family>
class ClassPowerLineChart : public ClassLineChart<Family> {
public:
    float force = 0;
    float power = 0;  // W, computed in the last live frame
    int lastResistance = 0;

    // Test aid, not called by the flow: a random power from 0 to 249.
    void TestPowerRate();

protected:
    void Start() override;
    void Update() override;

private:
    void PowerStep();
};

using BikeClassHeartLineChart = ClassHeartLineChart<BikeFamily>;
using SkiClassHeartLineChart = ClassHeartLineChart<SkiFamily>;
using BikeClassPowerLineChart = ClassPowerLineChart<BikeFamily>;
using SkiClassPowerLineChart = ClassPowerLineChart<SkiFamily>;

extern template class ClassLineChart<BikeFamily>;
extern template class ClassLineChart<SkiFamily>;
extern template class ClassHeartLineChart<BikeFamily>;
extern template class ClassHeartLineChart<SkiFamily>;
extern template class ClassPowerLineChart<BikeFamily>;
extern template class ClassPowerLineChart<SkiFamily>;

}  // namespace classes
