#pragma once
// An exercise bicycle: the wheel's pulse contact (level 0/1, one pulse per `metresPerPulse` of
// road) at a wheel speed, or, for a model that measures its speed itself, speed signal 2 and the
// speed in km/h; a resistance level that the application sets.

#include <cstdint>

namespace standins {

class SimBicycle {
public:
    // Metres per second of road (0: at rest). From rest, the first pulse comes half a pulse later.
    void SetWheelSpeed(float metresPerSecond);
    void SetMetresPerPulse(float metres) { metresPerPulse_ = metres; }
    // true: the machine reports its speed itself (speed signal 2) instead of pulses.
    void SetReportsSpeed(bool reports) { reportsSpeed_ = reports; }
    void SetResistance(std::int32_t level) { resistance_ = level; }
    void SetHeartRate(std::int32_t bpm) { heartRate_ = bpm; }
    void Advance(double seconds);

    [[nodiscard]] std::int32_t speedSignal() const;
    [[nodiscard]] float speedKmh() const { return reportsSpeed_ ? wheelSpeed_ * 3.6f : 0; }
    [[nodiscard]] std::int32_t resistance() const { return resistance_; }
    [[nodiscard]] std::int32_t heartRate() const { return heartRate_; }
    [[nodiscard]] float wheelSpeed() const { return wheelSpeed_; }

private:
    static constexpr double kContactClosed = 0.5;  // fraction of a pulse period with the contact closed

    float wheelSpeed_ = 0;
    float metresPerPulse_ = 4;
    double phase_ = kContactClosed;  // [0, kContactClosed): contact closed
    bool reportsSpeed_ = false;
    std::int32_t resistance_ = 1;
    std::int32_t heartRate_ = 0;
};

}  // namespace standins
