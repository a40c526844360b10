/*
 * Holds the vector formulas that Vector2 and Quaternion also build on. Lengths come from Dot
 * through sqrMagnitude, and normalized() answers a vector too short to have a direction with zero,
 * which callers test for to detect degenerate input. Comparisons use squared lengths where
 * possible to avoid square roots. SmoothDamp is the one operation that carries state between
 * calls, in the caller's velocity.
 */
#include "engine/math/Vector3.h"

#include <cassert>
#include <cmath>

#include "engine/math/Format.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr float kNormalizeEpsilon = 1e-5f;
// The square of a distance of 1e-5, so equality needs no square root.
constexpr float kEqualSqrDistance = 1e-10f;

}  // namespace

float& Vector3::operator[](int index) {
    assert(index >= 0 && index < 3);
    return index == 0 ? x : (index == 1 ? y : z);
}

float Vector3::operator[](int index) const {
    assert(index >= 0 && index < 3);
    return index == 0 ? x : (index == 1 ? y : z);
}

float Vector3::magnitude() const {
    return std::sqrt(sqrMagnitude());
}
float Vector3::sqrMagnitude() const {
    return Dot(*this, *this);
}

Vector3 Vector3::normalized() const {
    const float length = magnitude();
    // A NaN length fails this comparison too and yields zero.
    return length > kNormalizeEpsilon ? *this / length : zero();
}

void Vector3::Normalize() {
    *this = normalized();
}

std::string Vector3::ToString() const {
    return FormatComponents({x, y, z}, 2);
}

float Vector3::Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 Vector3::Cross(const Vector3& a, const Vector3& b) {
    // The length is |a| * |b| * sin(angle), and swapping the arguments reverses the direction.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).magnitude();
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float sqrDistance = delta.sqrMagnitude();
    // The zero test guards the division below for a negative step, which skips the second test
    // because squaring would lose its sign. From x = 0 towards x = 10, a step of 3 gives 3 and a
    // step of -3 gives -3.
    if (sqrDistance == 0.f ||
        (maxDistanceDelta >= 0.f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.f;
    }
    // Rounding can put the ratio for parallel vectors just outside [-1, 1], where acos returns
    // NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.f, 1.f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Parallel and opposite vectors have a zero cross product, so their sign is whatever
    // Mathf::Sign gives for 0.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Scale(const Vector3& a, const Vector3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) {
        // For (3, 4, 0) and a limit of 2, 25 > 4 and the result is (1.2, 1.6, 0).
        return v.normalized() * maxLength;
    }
    return v;
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& normal) {
    // Subtracts the part along the unit normal twice, once to cancel it and once to reverse it:
    // (1, -1, 0) off (0, 1, 0) becomes (1, 1, 0).
    return inDirection - 2.f * Dot(normal, inDirection) * normal;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    const float sqrLength = onNormal.sqrMagnitude();
    if (sqrLength < Mathf::Epsilon) {
        return zero();
    }
    // Dividing by the squared length means onNormal need not be of unit length.
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    // A zero planeNormal projects to zero, so v comes back unchanged.
    return v - Project(v, planeNormal);
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // Same spring as Mathf::SmoothDamp, with the speed cap on the length of the change.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    // The floor on smoothTime keeps this finite; omega is at most about 20000.
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling exp: x = 1 gives 0.3683 against 0.3679.
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    // Pulls the working target in to the capped distance, so a far target cannot drive the speed
    // beyond the cap.
    const Vector3 clampedTarget = current - change;
    // Must be computed before currentVelocity is overwritten, since both the new velocity and the
    // output depend on the old one.
    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = clampedTarget + (change + temp) * decay;
    // A positive dot means the output lies beyond the real target as seen from current. Landing on
    // the target and dropping the velocity keeps the next call from carrying on past it.
    if (Dot(target - current, output - target) > 0.f) {
        output = target;
        currentVelocity = zero();
    }
    return output;
}

bool operator==(const Vector3& a, const Vector3& b) {
    return (a - b).sqrMagnitude() < kEqualSqrDistance;
}

}  // namespace engine
