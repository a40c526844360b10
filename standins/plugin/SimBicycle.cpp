#include "standins/plugin/SimBicycle.h"

#include <algorithm>
#include <cmath>

namespace standins {

void SimBicycle::SetWheelSpeed(float metresPerSecond) {
    if (wheelSpeed_ <= 0)
        phase_ = kContactClosed;
    wheelSpeed_ = metresPerSecond > 0 ? metresPerSecond : 0;
}

void SimBicycle::Advance(double seconds) {
    if (wheelSpeed_ <= 0 || metresPerPulse_ <= 0 || seconds <= 0)
        return;
    phase_ += seconds * wheelSpeed_ / metresPerPulse_;
    // The slack keeps a pulse that falls exactly on a frame boundary from slipping by rounding.
    phase_ = std::max(0.0, phase_ - std::floor(phase_ + 1e-9));
}

std::int32_t SimBicycle::speedSignal() const {
    if (reportsSpeed_)
        return 2;
    return wheelSpeed_ > 0 && phase_ < kContactClosed ? 1 : 0;
}

}  // namespace standins
