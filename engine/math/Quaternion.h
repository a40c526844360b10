#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace engine {

// A rotation. Euler angles are in degrees and apply about Z, then X, then Y (q = Ry * Rx * Rz), so
// Euler(0, 90, 0) turns forward to right and Euler(90, 0, 0) turns forward to down.
struct Quaternion {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;
    // A default quaternion is the identity, never the zero quaternion that would collapse vectors.
    float w = 1.f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    [[nodiscard]] static constexpr Quaternion identity() { return {0.f, 0.f, 0.f, 1.f}; }

    [[nodiscard]] static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    [[nodiscard]] static Quaternion Euler(const Vector3& degrees);
    // Rotation of degrees about axis; identity for a zero axis.
    [[nodiscard]] static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // Rotation whose +Z is forward and whose +Y is as close to up as possible. Identity for a zero
    // forward; when forward is parallel to up, the shortest turn from +Z to forward.
    [[nodiscard]] static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
    // Shortest rotation taking the direction of from to the direction of to.
    [[nodiscard]] static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    [[nodiscard]] static Quaternion Inverse(const Quaternion& q);
    [[nodiscard]] static float Dot(const Quaternion& a, const Quaternion& b);
    // Angle in degrees between two rotations, in [0, 180].
    [[nodiscard]] static float Angle(const Quaternion& a, const Quaternion& b);
    // Interpolations take the shorter way round and return unit quaternions.
    [[nodiscard]] static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    [[nodiscard]] static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    [[nodiscard]] static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    // Turns from towards to by at most maxDegreesDelta.
    [[nodiscard]] static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                                  float maxDegreesDelta);

    // Degrees, each in [0, 360), in the Z-X-Y convention of Euler.
    [[nodiscard]] Vector3 eulerAngles() const;
    // Identity for a (nearly) zero quaternion.
    [[nodiscard]] Quaternion normalized() const;
    void Normalize();
    [[nodiscard]] std::string ToString() const;
};

// Composition: (a * b) * v == a * (b * v).
[[nodiscard]] Quaternion operator*(const Quaternion& a, const Quaternion& b);
[[nodiscard]] Vector3 operator*(const Quaternion& q, const Vector3& v);
// Approximate: the same rotation when |dot| > 1 - 1e-6 (q and -q are equal).
[[nodiscard]] bool operator==(const Quaternion& a, const Quaternion& b);
[[nodiscard]] inline bool operator!=(const Quaternion& a, const Quaternion& b) {
    return !(a == b);
}

}  // namespace engine
