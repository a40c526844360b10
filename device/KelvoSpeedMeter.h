#pragma once
// The three speed algorithms of the machines: the rowing stroke speed with its hold time, the
// bicycle's wheel-pulse filter and the ski machine's pedal rhythm. They share one timer and one
// signal memory, so a screen reads one machine kind at a time.

#include <cstdint>

class KelvoSpeedMeter {
public:
    struct SkiReading {
        std::int32_t level = 0;  // 0..6
        float speed = 0;         // km/h
        bool pressAccepted = false;
    };

    // The device reset: the bicycle filter back to rest.
    void ResetDevice();
    // The statistics reset: timers and signal memory cleared.
    void ResetStatistics();

    // A new stroke: its speed in m/s, held for 3 s of statistics steps.
    [[nodiscard]] float StartStroke(std::int32_t pullforce);
    // One statistics step of the held stroke speed: runs the hold down, then drops the speed to 0.
    [[nodiscard]] float HoldStroke(float speed, float elapsed);

    // One frame of the wheel-pulse contact level (0 or 1): the filtered speed in km/h.
    [[nodiscard]] float BicycleSpeed(std::int32_t speedSignal, float elapsed);

    // One frame of the two pedal keys (held: either is down).
    [[nodiscard]] SkiReading SkiSpeed(bool pedalHeld, float elapsed);
    // Speed level of a period between two presses (seconds, upper bounds inclusive); 0 outside.
    [[nodiscard]] static std::int32_t SkiLevel(float period);

private:
    float currentTime = 0;
    float speedTime = 0;
    std::int32_t lastSpeedSignal = 0;
    float speedLength = 2;    // seconds without a pulse after which the bicycle shows 0
    float speedDistance = 4;  // metres per wheel pulse
    float currentSpeed = 0;   // m/s of the last pulse interval
    float targetSpeed = 0;    // filtered m/s
    std::int32_t downCount = 0;
    std::int32_t needCount = 3;
};
