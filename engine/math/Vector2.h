/*
 * Defines a 2D vector as a plain value of two floats, with inline arithmetic and declarations for
 * the geometric operations. The compound assignment operators hold the component arithmetic, and
 * the binary operators apply them to a copy. Methods return new values, apart from Normalize, the
 * compound operators and the mutable index operator, which act on the object itself, and
 * SmoothDamp, which also updates the velocity passed to it.
 */
#pragma once

#include <string>

namespace engine {

// Vector3.h includes this header, so including it here would be circular; a reference parameter
// needs only the declaration.
struct Vector3;

struct Vector2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    // Drops z.
    [[nodiscard]] static Vector2 FromXY(const Vector3& v);

    // These are functions because a constexpr static member of the class's own type cannot be
    // initialized inside the class, where the type is still incomplete.
    [[nodiscard]] static constexpr Vector2 zero() { return {0.f, 0.f}; }
    [[nodiscard]] static constexpr Vector2 one() { return {1.f, 1.f}; }
    [[nodiscard]] static constexpr Vector2 up() { return {0.f, 1.f}; }
    [[nodiscard]] static constexpr Vector2 down() { return {0.f, -1.f}; }
    [[nodiscard]] static constexpr Vector2 left() { return {-1.f, 0.f}; }
    [[nodiscard]] static constexpr Vector2 right() { return {1.f, 0.f}; }

    // Index 0 is x, 1 is y; other indexes are a programming error.
    [[nodiscard]] float& operator[](int index);
    // Returns a copy, so elements of a const vector can be read but not assigned.
    [[nodiscard]] float operator[](int index) const;

    [[nodiscard]] float magnitude() const;
    // Avoids the square root; compare it with a squared limit when only the order of lengths
    // matters.
    [[nodiscard]] float sqrMagnitude() const;
    // Zero when the magnitude is below 1e-5.
    [[nodiscard]] Vector2 normalized() const;
    // Works in place and leaves a zero vector when the length is too small to give a direction.
    void Normalize();
    [[nodiscard]] std::string ToString() const;

    [[nodiscard]] static float Dot(const Vector2& a, const Vector2& b);
    [[nodiscard]] static float Distance(const Vector2& a, const Vector2& b);
    // Clamps t to [0, 1], so the result stays between a and b.
    [[nodiscard]] static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    [[nodiscard]] static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
    // Returns target itself once it is within maxDistanceDelta, so repeated calls arrive exactly;
    // a negative delta moves away.
    [[nodiscard]] static Vector2 MoveTowards(const Vector2& current, const Vector2& target,
                                             float maxDistanceDelta);
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    [[nodiscard]] static float Angle(const Vector2& from, const Vector2& to);
    // Positive when to is counter-clockwise from from.
    [[nodiscard]] static float SignedAngle(const Vector2& from, const Vector2& to);
    // Multiplies component by component: (2, 3) and (4, 5) give (8, 15).
    [[nodiscard]] static Vector2 Scale(const Vector2& a, const Vector2& b);
    // Shortens a vector longer than maxLength, keeping its direction, and returns others
    // unchanged.
    [[nodiscard]] static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    // Works on each component separately, so the result may equal neither input: (1, 4) and (3, 2)
    // give (1, 2).
    [[nodiscard]] static Vector2 Min(const Vector2& a, const Vector2& b);
    [[nodiscard]] static Vector2 Max(const Vector2& a, const Vector2& b);
    // Expects a normal of unit length; any other length scales the reflected part wrongly.
    [[nodiscard]] static Vector2 Reflect(const Vector2& inDirection, const Vector2& normal);
    // The vector form of Mathf::SmoothDamp: never overshoots target.
    [[nodiscard]] static Vector2 SmoothDamp(const Vector2& current, const Vector2& target,
                                            Vector2& currentVelocity, float smoothTime, float maxSpeed,
                                            float deltaTime);

    constexpr Vector2& operator+=(const Vector2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(const Vector2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // There is no check on s, so callers must pass a nonzero divisor.
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
};

// The left operand is taken by value and serves as the working copy, leaving the caller's vector
// untouched.
[[nodiscard]] constexpr Vector2 operator+(Vector2 a, const Vector2& b) {
    return a += b;
}
[[nodiscard]] constexpr Vector2 operator-(Vector2 a, const Vector2& b) {
    return a -= b;
}
[[nodiscard]] constexpr Vector2 operator-(const Vector2& v) {
    return {-v.x, -v.y};
}
[[nodiscard]] constexpr Vector2 operator*(Vector2 v, float s) {
    return v *= s;
}
[[nodiscard]] constexpr Vector2 operator*(float s, Vector2 v) {
    return v *= s;
}
[[nodiscard]] constexpr Vector2 operator/(Vector2 v, float s) {
    return v /= s;
}
// Approximate: equal when the squared distance is below 1e-10.
[[nodiscard]] bool operator==(const Vector2& a, const Vector2& b);
// Follows the tolerance of ==, so it is true only for vectors about 1e-5 or more apart, or holding
// NaN.
[[nodiscard]] inline bool operator!=(const Vector2& a, const Vector2& b) {
    return !(a == b);
}

}  // namespace engine
