/*
 * Provides scalar maths on floats and ints: clamping, interpolation, angle wrapping, smoothing and
 * rounding. The functions keep no state; SmoothDamp leaves its velocity with the caller. Many
 * build on each other: the angle functions rest on DeltaAngle and so on Repeat, and the
 * conversions to int end in ToIntSaturated.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Converting a float outside int's range to int is undefined, so such values saturate.
int ToIntSaturated(float f) {
    if (std::isnan(f)) {
        return 0;
    }
    // The largest int, 2^31 - 1, has no exact float, so the upper test uses >= 2^31. The lower
    // test is strict because -2^31 itself fits.
    constexpr float kLimit = 2147483648.f;  // 2^31, exactly representable
    if (f >= kLimit) {
        return std::numeric_limits<int>::max();
    }
    if (f < -kLimit) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(f);
}

}  // namespace

float Mathf::Abs(float f) {
    return std::fabs(f);
}
int Mathf::Abs(int v) {
    return v < 0 ? -v : v;
}
float Mathf::Sign(float f) {
    return f >= 0.f ? 1.f : -1.f;
}
float Mathf::Min(float a, float b) {
    return a < b ? a : b;
}
int Mathf::Min(int a, int b) {
    return a < b ? a : b;
}
float Mathf::Max(float a, float b) {
    return a > b ? a : b;
}
int Mathf::Max(int a, int b) {
    return a > b ? a : b;
}

float Mathf::Clamp(float value, float min, float max) {
    // NaN fails both comparisons and is returned unchanged.
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

int Mathf::Clamp(int value, int min, int max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

float Mathf::Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}

float Mathf::Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float Mathf::LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float Mathf::InverseLerp(float a, float b, float value) {
    if (a == b) {
        return 0.f;
    }
    // Also works for a falling range: from 20 to 10, the value 15 gives -5 / -10 = 0.5.
    return Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning target here prevents stepping past it. A negative maxDelta moves away from target.
    if (Abs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    // Aims at current + delta to take the short way round: from 350 towards 10 with a step of 5,
    // delta is 20 and the result is 355. The result is not wrapped and may pass 360.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20
    // below.
    float delta = Repeat(target - current, 360.f);
    if (delta > 180.f) {
        delta -= 360.f;
    }
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::Repeat(float t, float length) {
    // floor, unlike a truncated remainder, also wraps negative t upwards. The clamp catches
    // rounding errors at the ends of the range.
    return Clamp(t - std::floor(t / length) * length, 0.f, length);
}

float Mathf::PingPong(float t, float length) {
    const float wrapped = Repeat(t, length * 2.f);
    // With length 3, t = 4 gives 3 - |4 - 3| = 2, on the way back down.
    return length - Abs(wrapped - length);
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance grows with the values, about 0.001 near 1000. The Epsilon term keeps it above
    // zero, so that two zeros pass the strict comparison.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.f);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Keeps the division below finite when smoothTime is zero or negative.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    // Cheap, accurate approximation of exp(-x) for the spring's decay.
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Limits speed by pulling the target closer: with maxSpeed 10 and smoothTime 0.5, going from 0
    // to 100 aims at 5 in this call.
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float clampedTarget = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = clampedTarget + (change + temp) * decay;
    // The two sides agree once output has crossed: rising from 0 to 10 with output 11 gives true
    // and true, falling from 10 to 0 with output -1 gives false and false.
    if ((target - current > 0.f) == (output > target)) {
        // Overshot (or already there): settle on the target at rest. Setting the velocity directly
        // instead of dividing the remaining distance by deltaTime keeps a zero frame time finite.
        output = target;
        currentVelocity = 0.f;
    }
    return output;
}

int Mathf::RoundToInt(float f) {
    const float floor = std::floor(f);
    const float fraction = f - floor;
    float rounded = floor;
    // A half moves up only from an odd floor: -2.5 has floor -3, which is odd, and becomes -2.
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(floor, 2.f) != 0.f)) {
        rounded = floor + 1.f;
    }
    return ToIntSaturated(rounded);
}

int Mathf::FloorToInt(float f) {
    return ToIntSaturated(std::floor(f));
}
int Mathf::CeilToInt(float f) {
    return ToIntSaturated(std::ceil(f));
}

float Mathf::Sqrt(float f) {
    return std::sqrt(f);
}
float Mathf::Pow(float f, float p) {
    return std::pow(f, p);
}
// Takes radians, unlike the angle functions above; multiply degrees by Deg2Rad first.
float Mathf::Sin(float radians) {
    return std::sin(radians);
}
float Mathf::Cos(float radians) {
    return std::cos(radians);
}
float Mathf::Atan2(float y, float x) {
    return std::atan2(y, x);
}
float Mathf::Exp(float power) {
    return std::exp(power);
}
float Mathf::Log(float f) {
    return std::log(f);
}

}  // namespace engine
