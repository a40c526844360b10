#include "standins/plugin/SimRowingMachine.h"

#include <cmath>

namespace standins {

namespace {
// Keeps a stroke that falls exactly on a frame boundary from slipping to the next frame by rounding.
constexpr double kPhaseSlack = 1e-9;
}  // namespace

void SimRowingMachine::SetStrokeRate(float strokesPerMinute) {
    if (strokeRate_ <= 0)
        phase_ = 0;
    strokeRate_ = strokesPerMinute > 0 ? strokesPerMinute : 0;
}

void SimRowingMachine::Stroke() {
    ++count_;
    lastPullForce_ = pullForce_;
    calories_ += caloriesPerStroke_;
}

void SimRowingMachine::Advance(double seconds) {
    if (strokeRate_ <= 0 || seconds <= 0)
        return;
    phase_ += seconds * strokeRate_ / 60.0;
    while (phase_ >= 1 - kPhaseSlack) {
        phase_ = std::max(0.0, phase_ - 1);
        Stroke();
    }
}

void SimRowingMachine::ResetCounters() {
    count_ = 0;
    calories_ = 0;
}

std::int32_t SimRowingMachine::tempo() const {
    return static_cast<std::int32_t>(std::lround(strokeRate_));
}

}  // namespace standins
