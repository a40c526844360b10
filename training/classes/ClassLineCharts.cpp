/*
 * Samples heart rate and power while a class runs and puts each point into both the chart and the
 * family's static lists. Start empties the lists; Update returns at once unless the class is live,
 * then hands its value to Sample, where the clock decides whether a point is due. Power is
 * computed from the level last sent to the machine and the device speed.
 */
#include "training/classes/ClassLineCharts.h"

#include <cmath>

#include "device/KelvoGlobal.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "games/common/CommonGlobal.h"
#include "training/classes/ClassGlobal.h"
#include "training/classes/ClassPowerTable.h"

namespace classes {

using gamekit::CommonGlobal;

template <class Family>
void ClassLineChart<Family>::Prepare(std::vector<int>& times, std::vector<float>& values) {
    clock.Restart();
    // The lists are static and outlive the scene, so without this the points of an earlier class
    // would stay in front of the new ones.
    times.clear();
    values.clear();
    if (chart)
        clock.PrepareChart(*chart);
}

template <class Family>
bool ClassLineChart<Family>::Live() {
    return !CommonGlobal::pause && CommonGlobal::start && !CommonGlobal::over;
}

template <class Family>
bool ClassLineChart<Family>::Sample(float value, std::vector<int>& times, std::vector<float>& values) {
    // Both Update methods return before this call when the class is not live, so a pause adds
    // nothing to the sample times.
    if (!clock.Advance(engine::Time::deltaTime()))
        return false;
    // Without a chart the sample is still recorded below, because the lists also serve the means
    // and the saved record.
    if (chart) {
        if (clock.PointNeedsLabel())
            chart->AddXAxisData(clock.PointLabel());
        chart->AddData(0, value);
        chart->RefreshChart();
    }
    // Time and value are pushed together, so the same index in both lists means the same sample.
    times.push_back(clock.refreshTime);
    values.push_back(value);
    return true;
}

template <class Family>
void ClassLineChart<Family>::FitScreen() {
    ClassScreenFit::Fit(fullScreens, standardResolusion, usingResolusion);
}

template <class Family>
void ClassHeartLineChart<Family>::Start() {
    maxHeart = 0;
    this->Prepare(ClassGlobal<Family>::heartListTime, ClassGlobal<Family>::heartList);
}

template <class Family>
void ClassHeartLineChart<Family>::Update() {
    if (!this->Live())
        return;
    const int heart = KelvoGlobal::heartrate;
    if (this->Sample(static_cast<float>(heart), ClassGlobal<Family>::heartListTime,
                     ClassGlobal<Family>::heartList)) {
        // The maximum moves only with a sampled point: samples of 120, 135 and 130 show 120, 135
        // and 135.
        maxHeart = std::max(maxHeart, heart);
        if (this->labelData)
            this->labelData->SetText(std::to_string(maxHeart));
    }
    this->FitScreen();
}

template <class Family>
void ClassHeartLineChart<Family>::TestHeartRate() {
    KelvoGlobal::heartrate = engine::Random::Range(60, 200);
}

template <class Family>
void ClassPowerLineChart<Family>::Start() {
    this->Prepare(ClassGlobal<Family>::powerListTime, ClassGlobal<Family>::powerList);
}

template <class Family>
void ClassPowerLineChart<Family>::Update() {
    if (!this->Live())
        return;
    // The point takes the power of the previous live frame (0 at the first).
    this->Sample(power, ClassGlobal<Family>::powerListTime, ClassGlobal<Family>::powerList);
    PowerStep();
    this->FitScreen();
}

template <class Family>
void ClassPowerLineChart<Family>::PowerStep() {
    const int level = ClassGlobal<Family>::resistance;
    // The force is looked up only when the level changes. force and lastResistance both start at
    // 0, so a class that begins at level 0 uses force 0 without a lookup.
    if (level != lastResistance) {
        force = ClassPowerTable::ForceOfLevel(level);
        lastResistance = level;
    }
    power = ClassPowerTable::Power(force, KelvoGlobal::playerDeviceSpeed);
    // Only the label is rounded; the samples keep the fraction. In the default rounding mode
    // halves go to the even number, so 112.5 shows as 112w and 113.5 as 114w.
    if (this->labelData)
        this->labelData->SetText(std::to_string(static_cast<int>(std::nearbyint(power))) + "w");
}

template <class Family>
void ClassPowerLineChart<Family>::TestPowerRate() {
    // The value lasts until the next live frame, which may sample it before PowerStep overwrites
    // it.
    power = static_cast<float>(engine::Random::Range(0, 250));
}

template class ClassLineChart<BikeFamily>;
template class ClassLineChart<SkiFamily>;
template class ClassHeartLineChart<BikeFamily>;
template class ClassHeartLineChart<SkiFamily>;
template class ClassPowerLineChart<BikeFamily>;
template class ClassPowerLineChart<SkiFamily>;

}  // namespace classes
