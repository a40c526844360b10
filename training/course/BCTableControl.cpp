/*
 * Shares the component through `Instance` between Start and OnDestroy, and on enable copies the
 * samples from BCGlobal::heartList before drawing that copy into the graph.
 */
#include "training/course/BCTableControl.h"

#include "training/course/BCGlobal.h"

namespace course {

void BCTableControl::Start() {
    Instance.Set(this);
}

void BCTableControl::OnDestroy() {
    Instance.Clear(this);
}

void BCTableControl::OnEnable() {
    heartList.assign(BCGlobal::heartList.begin(), BCGlobal::heartList.end());
    if (heartList.empty() || !series)
        return;
    for (int s = 0; s < series->seriesCount(); ++s) DrawSeries(s, heartList);
}

void BCTableControl::DrawSeries(int seriesIndex, const std::vector<float>& values) const {
    if (!series)
        return;
    const int points = series->pointCount(seriesIndex);
    // The shorter side ends the loop: 60 points and 45 samples write points 0 to 44 and leave the
    // rest untouched.
    for (int k = 0; k < points && static_cast<std::size_t>(k) < values.size(); ++k)
        series->SetPoint(seriesIndex, k,
                         engine::Vector2(static_cast<float>(k), values[static_cast<std::size_t>(k)]));
}

}  // namespace course
