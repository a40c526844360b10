#pragma once
// A rowing machine: strokes at a stroke rate, each with the pull force set for it, counted by the
// machine together with its own calories; plus its heart-rate, blood-oxygen and battery sensors.

#include <cstdint>

namespace standins {

class SimRowingMachine {
public:
    // Strokes per minute (0: not rowing). The first stroke comes one stroke period after rowing starts.
    void SetStrokeRate(float strokesPerMinute);
    void SetPullForce(std::int32_t pullForce) { pullForce_ = pullForce; }
    void SetCaloriesPerStroke(double kcal) { caloriesPerStroke_ = kcal; }
    void SetHeartRate(std::int32_t bpm) { heartRate_ = bpm; }
    void SetSpo(std::int32_t percent) { spo_ = percent; }
    void SetBattery(std::int32_t percent) { battery_ = percent; }
    void SetSensorState(std::int32_t state) { sensorState_ = state; }
    // One stroke now, whatever the stroke rate.
    void Stroke();
    void Advance(double seconds);
    // The machine restarts its counters for a new workout.
    void ResetCounters();

    [[nodiscard]] std::int32_t pullForce() const { return lastPullForce_; }  // of the last stroke
    [[nodiscard]] std::int32_t tempo() const;
    [[nodiscard]] std::int32_t heartRate() const { return heartRate_; }
    [[nodiscard]] std::int32_t spo() const { return spo_; }
    [[nodiscard]] std::int32_t battery() const { return battery_; }
    [[nodiscard]] std::int32_t calorie() const { return static_cast<std::int32_t>(calories_); }
    [[nodiscard]] std::int32_t rowingCount() const { return count_; }
    [[nodiscard]] std::int32_t realForce() const { return lastPullForce_; }
    [[nodiscard]] std::int32_t sensorState() const { return sensorState_; }

private:
    float strokeRate_ = 0;
    double phase_ = 0;  // fraction of the current stroke period done
    std::int32_t pullForce_ = 50;
    std::int32_t lastPullForce_ = 0;
    double caloriesPerStroke_ = 0.25;
    double calories_ = 0;
    std::int32_t count_ = 0;
    std::int32_t heartRate_ = 0;
    std::int32_t spo_ = 0;
    std::int32_t battery_ = 90;
    std::int32_t sensorState_ = 0;
};

}  // namespace standins
