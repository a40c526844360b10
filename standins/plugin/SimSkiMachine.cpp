#include "standins/plugin/SimSkiMachine.h"

#include <algorithm>

namespace standins {

namespace {
constexpr double kPhaseSlack = 1e-9;
}  // namespace

void SimSkiMachine::SetCadence(float pressesPerMinute) {
    if (cadence_ <= 0)
        sincePress_ = 0;
    cadence_ = pressesPerMinute > 0 ? pressesPerMinute : 0;
}

void SimSkiMachine::Advance(double seconds, SimKeys& keys) {
    if (cadence_ <= 0 || seconds <= 0)
        return;
    const double period = 60.0 / cadence_;
    sincePress_ += seconds;
    while (sincePress_ >= period - kPhaseSlack) {
        sincePress_ = std::max(0.0, sincePress_ - period);
        const SimKey pedal = presses_ % 2 == 0 ? SimKey::Down : SimKey::Right;
        ++presses_;
        // The hold runs from the press, so what already passed of this frame counts towards it.
        keys.Tap(pedal, std::min(kMaxHold, period / 2) - sincePress_);
    }
}

}  // namespace standins
