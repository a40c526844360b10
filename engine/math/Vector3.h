#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine {

// Y up, Z forward, X right (left-handed).
struct Vector3 {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.f) : x(xValue), y(yValue), z(zValue) {}
    // z = 0.
    constexpr explicit Vector3(const Vector2& v) : x(v.x), y(v.y) {}

    [[nodiscard]] static constexpr Vector3 zero() { return {0.f, 0.f, 0.f}; }
    [[nodiscard]] static constexpr Vector3 one() { return {1.f, 1.f, 1.f}; }
    [[nodiscard]] static constexpr Vector3 up() { return {0.f, 1.f, 0.f}; }
    [[nodiscard]] static constexpr Vector3 down() { return {0.f, -1.f, 0.f}; }
    [[nodiscard]] static constexpr Vector3 left() { return {-1.f, 0.f, 0.f}; }
    [[nodiscard]] static constexpr Vector3 right() { return {1.f, 0.f, 0.f}; }
    [[nodiscard]] static constexpr Vector3 forward() { return {0.f, 0.f, 1.f}; }
    [[nodiscard]] static constexpr Vector3 back() { return {0.f, 0.f, -1.f}; }

    // Index 0 is x, 1 is y, 2 is z; other indexes are a programming error.
    [[nodiscard]] float& operator[](int index);
    [[nodiscard]] float operator[](int index) const;

    [[nodiscard]] float magnitude() const;
    [[nodiscard]] float sqrMagnitude() const;
    // Zero when the magnitude is below 1e-5.
    [[nodiscard]] Vector3 normalized() const;
    void Normalize();
    [[nodiscard]] std::string ToString() const;

    [[nodiscard]] static float Dot(const Vector3& a, const Vector3& b);
    // Cross(right, up) == forward in this left-handed frame, as in the usual component formula.
    [[nodiscard]] static Vector3 Cross(const Vector3& a, const Vector3& b);
    [[nodiscard]] static float Distance(const Vector3& a, const Vector3& b);
    [[nodiscard]] static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    [[nodiscard]] static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    [[nodiscard]] static Vector3 MoveTowards(const Vector3& current, const Vector3& target,
                                             float maxDistanceDelta);
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    [[nodiscard]] static float Angle(const Vector3& from, const Vector3& to);
    // Angle signed by the side of axis that Cross(from, to) lies on (clockwise about axis looking along it).
    [[nodiscard]] static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    [[nodiscard]] static Vector3 Scale(const Vector3& a, const Vector3& b);
    [[nodiscard]] static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    [[nodiscard]] static Vector3 Min(const Vector3& a, const Vector3& b);
    [[nodiscard]] static Vector3 Max(const Vector3& a, const Vector3& b);
    [[nodiscard]] static Vector3 Reflect(const Vector3& inDirection, const Vector3& normal);
    // Zero for a zero normal.
    [[nodiscard]] static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    [[nodiscard]] static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    // The vector form of Mathf::SmoothDamp: never overshoots target.
    [[nodiscard]] static Vector3 SmoothDamp(const Vector3& current, const Vector3& target,
                                            Vector3& currentVelocity, float smoothTime, float maxSpeed,
                                            float deltaTime);

    constexpr Vector3& operator+=(const Vector3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(const Vector3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
};

[[nodiscard]] constexpr Vector3 operator+(Vector3 a, const Vector3& b) {
    return a += b;
}
[[nodiscard]] constexpr Vector3 operator-(Vector3 a, const Vector3& b) {
    return a -= b;
}
[[nodiscard]] constexpr Vector3 operator-(const Vector3& v) {
    return {-v.x, -v.y, -v.z};
}
[[nodiscard]] constexpr Vector3 operator*(Vector3 v, float s) {
    return v *= s;
}
[[nodiscard]] constexpr Vector3 operator*(float s, Vector3 v) {
    return v *= s;
}
[[nodiscard]] constexpr Vector3 operator/(Vector3 v, float s) {
    return v /= s;
}
// Approximate: equal when the squared distance is below 1e-10.
[[nodiscard]] bool operator==(const Vector3& a, const Vector3& b);
[[nodiscard]] inline bool operator!=(const Vector3& a, const Vector3& b) {
    return !(a == b);
}

}  // namespace engine
