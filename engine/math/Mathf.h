#pragma once

#include <limits>

namespace engine {

// Scalar helpers with the semantics game scripts expect (angles in degrees, clamped interpolation,
// round half to even). All arithmetic is 32-bit float.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.f;
    static constexpr float Rad2Deg = 180.f / PI;
    // The smallest positive float, as the engine convention defines it (not the machine epsilon).
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    [[nodiscard]] static float Abs(float f);
    [[nodiscard]] static int Abs(int v);
    // 1 for zero and positive values, -1 for negative ones.
    [[nodiscard]] static float Sign(float f);
    [[nodiscard]] static float Min(float a, float b);
    [[nodiscard]] static int Min(int a, int b);
    [[nodiscard]] static float Max(float a, float b);
    [[nodiscard]] static int Max(int a, int b);
    [[nodiscard]] static float Clamp(float value, float min, float max);
    [[nodiscard]] static int Clamp(int value, int min, int max);
    [[nodiscard]] static float Clamp01(float value);

    [[nodiscard]] static float Lerp(float a, float b, float t);
    [[nodiscard]] static float LerpUnclamped(float a, float b, float t);
    // 0 when a == b.
    [[nodiscard]] static float InverseLerp(float a, float b, float value);
    [[nodiscard]] static float MoveTowards(float current, float target, float maxDelta);
    [[nodiscard]] static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Shortest signed difference from current to target, in (-180, 180].
    [[nodiscard]] static float DeltaAngle(float current, float target);
    [[nodiscard]] static float LerpAngle(float a, float b, float t);
    // t wrapped into [0, length).
    [[nodiscard]] static float Repeat(float t, float length);
    // t bounced between 0 and length.
    [[nodiscard]] static float PingPong(float t, float length);
    [[nodiscard]] static bool Approximately(float a, float b);

    // Critically damped spring towards target that never overshoots it. currentVelocity is carried
    // between calls; maxSpeed caps the speed (Infinity for no cap).
    [[nodiscard]] static float SmoothDamp(float current, float target, float& currentVelocity,
                                          float smoothTime, float maxSpeed, float deltaTime);

    // Halves round to the even neighbour (2.5 -> 2, 3.5 -> 4). Out-of-range values saturate, NaN gives 0.
    [[nodiscard]] static int RoundToInt(float f);
    [[nodiscard]] static int FloorToInt(float f);
    [[nodiscard]] static int CeilToInt(float f);

    [[nodiscard]] static float Sqrt(float f);
    [[nodiscard]] static float Pow(float f, float p);
    [[nodiscard]] static float Sin(float radians);
    [[nodiscard]] static float Cos(float radians);
    [[nodiscard]] static float Atan2(float y, float x);
    [[nodiscard]] static float Exp(float power);
    [[nodiscard]] static float Log(float f);
};

}  // namespace engine
