/*
 * Builds, combines, blends and applies rotations held as four floats. AngleAxis, FromBasis and
 * FromToRotation turn angles or directions into quaternions, and Euler and LookRotation are put
 * together from them. Since q and -q are the same rotation, Angle, equality and the interpolations
 * work from the absolute dot product or flip one operand first. The formulas expect unit
 * quaternions, and normalized() brings results back to unit length where a step could lose it; the
 * product operator does not, so long chains of products drift until Normalize is called.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

#include "engine/math/Format.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// The dot of two unit quaternions is the cosine of half the angle between them, so this cutoff
// treats rotations within about 0.16 degrees as the same.
constexpr float kSameRotationDot = 1.f - 1e-6f;

Vector3 Imaginary(const Quaternion& q) {
    return {q.x, q.y, q.z};
}

// Flips all four components, which keeps the rotation; it is not the inverse, which keeps w.
Quaternion Negated(const Quaternion& q) {
    return {-q.x, -q.y, -q.z, -q.w};
}

// The sum is generally not of unit length, so callers normalize it.
Quaternion Weighted(const Quaternion& a, float wa, const Quaternion& b, float wb) {
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

// Unit quaternion of an orthonormal basis (the rotated right, up and forward axes).
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    // The columns of the matrix are the three axes, because a rotation sends +X, +Y and +Z to
    // them.
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Pick the largest diagonal term as the divisor to stay well conditioned.
    if (trace > 0.f) {
        // In each branch s is four times the component set to 0.25 * s. The identity has trace 3,
        // so s = 4 and w = 1; a half turn about Y has trace -1, takes the m11 branch, and gets s =
        // 4 and y = 1.
        const float s = std::sqrt(trace + 1.f) * 2.f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

// Degrees wrapped into [0, 360); float rounding can land a tiny negative angle on 360 itself.
float WrapDegrees(float degrees) {
    const float wrapped = Mathf::Repeat(degrees, 360.f);
    return wrapped >= 360.f ? 0.f : wrapped;
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // The right operand acts first, so this order of factors is the Z, X, Y convention.
    // eulerAngles is derived from the same product and must change with it.
    return AngleAxis(yDegrees, Vector3::up()) * AngleAxis(xDegrees, Vector3::right()) *
           AngleAxis(zDegrees, Vector3::forward());
}

Quaternion Quaternion::Euler(const Vector3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = axis.normalized();
    if (unit == Vector3::zero()) {
        return identity();
    }
    // The product with a vector applies the quaternion twice, hence the half angle: 90 degrees
    // about up gives (0, 0.7071, 0, 0.7071).
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero()) {
        return identity();
    }
    const Vector3 r = Vector3::Cross(up, f).normalized();
    // The cross product vanishes when up is zero or parallel to f, which leaves the roll about f
    // undefined.
    if (r == Vector3::zero()) {
        return FromToRotation(Vector3::forward(), f);
    }
    // Up is rebuilt from f and r, so the caller's up need not be perpendicular to forward.
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) {
        return identity();
    }
    const float cosine = Vector3::Dot(a, b);
    // Near a half turn both the cross product and 1 + cosine below approach zero, leaving no
    // usable axis.
    if (cosine < -1.f + 1e-6f) {
        // Opposite directions: any axis perpendicular to from serves for the half turn.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        // Happens when a lies along X; it cannot then be parallel to Y as well.
        if (axis.sqrMagnitude() < 1e-6f) {
            axis = Vector3::Cross(Vector3::up(), a);
        }
        return AngleAxis(180.f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin(angle) and w is 1 + cos(angle); their ratio is tan(angle /
    // 2), so normalizing yields the half-angle form without trigonometry. Forward to right gives
    // (0, 1, 0, 1), then (0, 0.7071, 0, 0.7071).
    return Quaternion{c.x, c.y, c.z, 1.f + cosine}.normalized();
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float sqrNorm = Dot(q, q);
    if (sqrNorm < Mathf::Epsilon) {
        return identity();
    }
    // Dividing the conjugate by the squared length also inverts quaternions that are not of unit
    // length.
    return {-q.x / sqrNorm, -q.y / sqrNorm, -q.z / sqrNorm, q.w / sqrNorm};
}

float Quaternion::Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // Rounding can push the dot of unit quaternions just above 1, where acos returns NaN.
    const float cosine = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.f);
    // Returns exactly 0 under the cutoff, which RotateTowards tests before dividing by the angle.
    return cosine > kSameRotationDot ? 0.f : std::acos(cosine) * 2.f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float cosine = Dot(a, b);
    // A negative dot means b is on the long way round; -b is the same rotation on the short way.
    const Quaternion target = cosine < 0.f ? Negated(b) : b;
    cosine = Mathf::Abs(cosine);
    if (cosine > 0.9995f) {
        // Nearly the same rotation: the sine below would vanish, and a straight blend is exact enough.
        return Weighted(a, 1.f - t, target, t).normalized();
    }
    const float theta = std::acos(Mathf::Min(cosine, 1.f));
    const float sine = std::sin(theta);
    // These weights turn at a constant rate: t = 0 gives a, t = 1 gives target, and t outside that
    // range extrapolates.
    return Weighted(a, std::sin((1.f - t) * theta) / sine, target, std::sin(t * theta) / sine).normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    const float clamped = Mathf::Clamp01(t);
    const Quaternion target = Dot(a, b) < 0.f ? Negated(b) : b;
    // The straight blend needs no trigonometry, but its turning speed varies with t, unlike Slerp.
    return Weighted(a, 1.f - clamped, target, clamped).normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.f) {
        return to;
    }
    // Turns the step into a fraction of the way: 30 degrees out of 90 gives t = 1/3. A negative
    // step gives a negative t and turns away from to.
    return SlerpUnclamped(from, to, Mathf::Min(1.f, maxDegreesDelta / angle));
}

Vector3 Quaternion::eulerAngles() const {
    // The matrix entries below hold only for a unit quaternion.
    const Quaternion q = normalized();
    // Entries of the rotation matrix Ry * Rx * Rz: m12 = -sin(x), m02 / m22 = tan(y), m10 / m11 = tan(z).
    const float m12 = 2.f * (q.y * q.z - q.w * q.x);
    // Rounding can take the sine past 1, where asin returns NaN.
    const float sinX = Mathf::Clamp(-m12, -1.f, 1.f);
    const float xAngle = std::asin(sinX);
    float yAngle = 0.f;
    float zAngle = 0.f;
    // The four entries used here all carry a factor cos(x), which fades to nothing within about
    // 0.26 degrees of vertical. Elsewhere it is positive and cancels inside atan2.
    if (Mathf::Abs(sinX) < 0.99999f) {
        const float m02 = 2.f * (q.x * q.z + q.w * q.y);
        const float m22 = 1.f - 2.f * (q.x * q.x + q.y * q.y);
        const float m10 = 2.f * (q.x * q.y + q.w * q.z);
        const float m11 = 1.f - 2.f * (q.x * q.x + q.z * q.z);
        yAngle = std::atan2(m02, m22);
        zAngle = std::atan2(m10, m11);
    } else {
        // Looking straight up or down, y and z turn about the same axis: give it all to y.
        const float m00 = 1.f - 2.f * (q.y * q.y + q.z * q.z);
        const float m20 = 2.f * (q.x * q.z - q.w * q.y);
        // With z taken as 0, m00 is cos(y) and -m20 is sin(y).
        yAngle = std::atan2(-m20, m00);
    }
    // asin and atan2 give signed angles, so a pitch of -30 is reported as 330.
    return {WrapDegrees(xAngle * Mathf::Rad2Deg), WrapDegrees(yAngle * Mathf::Rad2Deg),
            WrapDegrees(zAngle * Mathf::Rad2Deg)};
}

Quaternion Quaternion::normalized() const {
    const float norm = std::sqrt(Dot(*this, *this));
    if (norm < 1e-6f) {
        return identity();
    }
    return {x / norm, y / norm, z / norm, w / norm};
}

void Quaternion::Normalize() {
    *this = normalized();
}

std::string Quaternion::ToString() const {
    return FormatComponents({x, y, z, w}, 5);
}

Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(const Quaternion& q, const Vector3& v) {
    // Expanded form of q * v * Inverse(q) for a unit q, cheaper than two quaternion products. For
    // 90 degrees about up and v = forward, t is (1.4142, 0, 0), q.w * t adds (1, 0, 0) and the
    // last cross product adds (0, 0, -1), leaving right.
    const Vector3 u = Imaginary(q);
    const Vector3 t = 2.f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

bool operator==(const Quaternion& a, const Quaternion& b) {
    // With a tolerance, equality is not transitive: small steps can each compare equal while their
    // ends do not.
    return Mathf::Abs(Quaternion::Dot(a, b)) > kSameRotationDot;
}

}  // namespace engine
