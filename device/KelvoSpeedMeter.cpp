/*
 * Derives a speed from three kinds of timing: a stroke that expires, the interval between wheel
 * pulses, and the interval between pedal presses. All of them keep their state in speedTime and
 * lastSpeedSignal but give these different meanings, so a reset is needed when switching between
 * machine kinds. Time advances only through the elapsed values passed in.
 */
#include "device/KelvoSpeedMeter.h"

#include <algorithm>
#include <array>

namespace {
constexpr float kStrokeHold = 3;        // seconds
constexpr float kPulseDebounce = 0.1f;  // seconds
constexpr float kMaxWheelSpeed = 17;    // m/s
constexpr float kMaxSpeedUp = 1.4f;     // m/s per pulse
constexpr float kFollowBelow = 7;       // m/s: slower pulses are followed at once below this
constexpr float kSkiIdle = 2.5f;        // seconds

struct SkiBand {
    float upTo;
    std::int32_t level;
};
// Bounds must stay ascending because the first match wins: 1.0 s passes 0.6 and 0.9 and gets level
// 4.
constexpr std::array<SkiBand, 6> kSkiBands = {
    {{0.6f, 6}, {0.9f, 5}, {1.2f, 4}, {1.5f, 3}, {1.8f, 2}, {2.5f, 1}}};
constexpr float kSkiShortest = 0.001f;
}  // namespace

void KelvoSpeedMeter::ResetDevice() {
    speedTime = 1;
    currentSpeed = 0;
    targetSpeed = 0;
}

void KelvoSpeedMeter::ResetStatistics() {
    currentTime = 0;
    speedTime = 0;
    lastSpeedSignal = 0;
}

float KelvoSpeedMeter::StartStroke(std::int32_t pullforce) {
    speedTime = kStrokeHold;
    return static_cast<float>(pullforce) * 7.1f * 0.01f;
}

float KelvoSpeedMeter::HoldStroke(float speed, float elapsed) {
    if (speed > 0) {
        if (speedTime > 0) {
            speedTime -= elapsed;
        } else {
            speed = 0;
        }
    }
    return speed;
}

float KelvoSpeedMeter::BicycleSpeed(std::int32_t speedSignal, float elapsed) {
    speedTime += elapsed;
    if (speedSignal >= 0 && speedSignal != lastSpeedSignal) {
        lastSpeedSignal = speedSignal;
        // Only a rising contact counts. A pulse within the debounce time leaves the timer running,
        // so the next one measures from the last accepted pulse.
        if (speedSignal == 1 && speedTime > kPulseDebounce) {
            currentSpeed = std::min(speedDistance / speedTime, kMaxWheelSpeed);
            if (currentSpeed >= targetSpeed) {
                // Limits acceleration: 4 m in 0.5 s is 8 m/s, but from 5 m/s the target rises only
                // to 6.4.
                targetSpeed =
                    currentSpeed - targetSpeed > kMaxSpeedUp ? targetSpeed + kMaxSpeedUp : currentSpeed;
                downCount = 0;
            } else {
                downCount += 1;
                // At higher speed a drop is believed only at the third slower pulse in a row.
                if (targetSpeed < kFollowBelow || downCount >= needCount) {
                    targetSpeed = currentSpeed;
                    downCount = 0;
                }
            }
            speedTime = 0;
        }
    }
    if (speedTime > speedLength) {
        // A wheel at rest: forget the old speed too, or the next slow pulses would show it again.
        targetSpeed = 0;
        return 0;
    }
    return targetSpeed * 3.6f;
}

KelvoSpeedMeter::SkiReading KelvoSpeedMeter::SkiSpeed(bool pedalHeld, float elapsed) {
    SkiReading reading;
    if (pedalHeld) {
        // Nonzero means released frames came before this one, so the press is new.
        if (lastSpeedSignal != 0) {
            speedTime = currentTime;
            currentTime = 0;
            lastSpeedSignal = 0;
            reading.pressAccepted = true;
        } else {
            currentTime += elapsed;
        }
    } else {
        currentTime += elapsed;
        lastSpeedSignal += 1;
    }
    const float period = speedTime;
    // The last test stops the skier when no new press follows, though the old period was valid.
    if (period > kSkiIdle || period <= kSkiShortest || currentTime > kSkiIdle)
        return reading;
    reading.level = SkiLevel(period);
    // A period of 1.1 s gives 15 km/h.
    reading.speed = (2.6f - period) * 10;
    return reading;
}

std::int32_t KelvoSpeedMeter::SkiLevel(float period) {
    if (period <= kSkiShortest)
        return 0;
    for (const SkiBand& band : kSkiBands)
        if (period <= band.upTo)
            return band.level;
    return 0;
}
