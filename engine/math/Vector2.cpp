/*
 * Implements the 2D vector operations. Simple component arithmetic is done here, while
 * normalizing, angles, clamping, reflection, damping and equality lift the inputs to Vector3, call
 * its version and flatten the result. Cutoffs and tolerances of those operations therefore come
 * from Vector3, and changing them there changes them here.
 */
#include "engine/math/Vector2.h"

#include <cassert>
#include <cmath>

#include "engine/math/Format.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

// The geometric operations run through Vector3 with z = 0, which gives the same float results and
// keeps one copy of each formula.
namespace engine {

namespace {

// Loses nothing for results computed from lifted inputs, whose z stays 0; only FromXY can receive
// a z that matters.
Vector2 Flat(const Vector3& v) {
    return {v.x, v.y};
}

}  // namespace

Vector2 Vector2::FromXY(const Vector3& v) {
    return Flat(v);
}

float& Vector2::operator[](int index) {
    assert(index >= 0 && index < 2);
    return index == 0 ? x : y;
}

float Vector2::operator[](int index) const {
    assert(index >= 0 && index < 2);
    return index == 0 ? x : y;
}

float Vector2::magnitude() const {
    return std::sqrt(sqrMagnitude());
}
float Vector2::sqrMagnitude() const {
    return Dot(*this, *this);
}
Vector2 Vector2::normalized() const {
    return Flat(Vector3(*this).normalized());
}
void Vector2::Normalize() {
    *this = normalized();
}
std::string Vector2::ToString() const {
    return FormatComponents({x, y}, 2);
}

float Vector2::Dot(const Vector2& a, const Vector2& b) {
    return a.x * b.x + a.y * b.y;
}
float Vector2::Distance(const Vector2& a, const Vector2& b) {
    return (a - b).magnitude();
}
Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    // A t outside [0, 1] extrapolates along the line through a and b; Lerp clamps t first to
    // prevent that.
    return a + (b - a) * t;
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    return Flat(Vector3::MoveTowards(Vector3(current), Vector3(target), maxDistanceDelta));
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    return Vector3::Angle(Vector3(from), Vector3(to));
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // Both inputs lie in the XY plane, so their cross product has only a z part, and its side of
    // forward gives the sign: right to up is +90, up to right is -90.
    return Vector3::SignedAngle(Vector3(from), Vector3(to), Vector3::forward());
}

Vector2 Vector2::Scale(const Vector2& a, const Vector2& b) {
    return {a.x * b.x, a.y * b.y};
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    return Flat(Vector3::ClampMagnitude(Vector3(v), maxLength));
}

Vector2 Vector2::Min(const Vector2& a, const Vector2& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
}
Vector2 Vector2::Max(const Vector2& a, const Vector2& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
}

Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& normal) {
    return Flat(Vector3::Reflect(Vector3(inDirection), Vector3(normal)));
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // The velocity is carried between calls: it is lifted to a local copy, updated by the 3D
    // version, and written back below. Callers keep one variable per damped value and pass it
    // again each step.
    Vector3 velocity(currentVelocity);
    const Vector3 output =
        Vector3::SmoothDamp(Vector3(current), Vector3(target), velocity, smoothTime, maxSpeed, deltaTime);
    currentVelocity = Flat(velocity);
    return Flat(output);
}

bool operator==(const Vector2& a, const Vector2& b) {
    // Uses the tolerance of Vector3, so values differing by rounding alone normally compare equal.
    return Vector3(a) == Vector3(b);
}

}  // namespace engine
