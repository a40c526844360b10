#pragma once
// A ski machine: pedal presses at a cadence, arriving as the down and right keys in turn, each held
// for part of the press period; a resistance level that the application sets.

#include <cstdint>

#include "standins/plugin/SimKeys.h"

namespace standins {

class SimSkiMachine {
public:
    // Presses per minute (0: at rest). The first press comes one press period after the start.
    void SetCadence(float pressesPerMinute);
    void SetResistance(std::int32_t level) { resistance_ = level; }
    void SetHeartRate(std::int32_t bpm) { heartRate_ = bpm; }
    // Presses the pedal keys on `keys` as the cadence demands.
    void Advance(double seconds, SimKeys& keys);

    [[nodiscard]] std::int32_t resistance() const { return resistance_; }
    [[nodiscard]] std::int32_t heartRate() const { return heartRate_; }
    [[nodiscard]] std::int32_t pressCount() const { return presses_; }

private:
    static constexpr double kMaxHold = 0.25;  // seconds a pedal key stays down

    float cadence_ = 0;
    double sincePress_ = 0;
    std::int32_t presses_ = 0;
    std::int32_t resistance_ = 1;
    std::int32_t heartRate_ = 0;
};

}  // namespace standins
