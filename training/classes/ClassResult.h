#pragma once
// The result panel of a class (BikeClassResult, SkiClassResult), shown once when the class ends:
// the rider, the date and time (yyyy-MM-dd hh:mm:ss, hours on the 12-hour clock without a mark),
// the power and heart-rate curves thinned to about 100 points with a zone-coloured bar per
// heart-rate point; 2 s later it saves the class record and uploads the workout statistics (the
// two requests side by side), and after 3 s it shows its back button.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "training/classes/ClassCurvesPanel.h"
#include "training/classes/ClassFamily.h"

namespace classes {

template <class Family>
class ClassResult : public ClassCurvesPanel {
public:
    static constexpr int kMaxPoints = 100;  // before the end point
    static constexpr float kSaveAfter = 2;
    static constexpr float kButtonAfter = 3;

    engine::Ref<engine::GameObject> backButton;

    void SaveData();
    void ShowButton();
    // Test aid, not called by the flow: both charts with 101 random points (power 10 to 259, heart
    // rate 60 to 199) and their bars, ticks of 180 s for class 0 and 270 s for the others.
    void TestData();

    // Samples thinned to at most 100 of them (sample 0 and every stride-th, the stride n / 100 but at
    // least 1), then an end point at the class length with the last sample's value; no samples give
    // no points.
    static void Thin(const std::vector<int>& times, const std::vector<float>& values, int total,
                     std::vector<int>& thinTimes, std::vector<float>& thinValues);

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void OnEnable() override;
    void Update() override;

private:
    void BuildCharts();
};

using BikeClassResult = ClassResult<BikeFamily>;
using SkiClassResult = ClassResult<SkiFamily>;

extern template class ClassResult<BikeFamily>;
extern template class ClassResult<SkiFamily>;

}  // namespace classes
