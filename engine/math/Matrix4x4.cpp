/*
 * Builds translation, rotation, scale and projection matrices, combines and inverts them, and
 * applies them to points and directions. Matrices act on column vectors, so translation sits in
 * the fourth column and the right-hand factor of a product takes effect first. Element access goes
 * through m(row, col), which hides the column-major storage. The builders start from the identity
 * and overwrite only what they need, while the projection and the product start from zero.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

Matrix4x4 Matrix4x4::zero() {
    Matrix4x4 result;
    // A default matrix is the identity, so its diagonal has to be cleared.
    result.elements_.fill(0.f);
    return result;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& position) {
    Matrix4x4 result;
    result.m(0, 3) = position.x;
    result.m(1, 3) = position.y;
    result.m(2, 3) = position.z;
    return result;
}

// A matrix sends each unit axis to one of its columns, so rotating the three axes yields the whole
// 3x3 part.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
    // The columns are the rotated axes.
    const Vector3 columns[3] = {rotation * Vector3::right(), rotation * Vector3::up(),
                                rotation * Vector3::forward()};
    Matrix4x4 result;
    for (int col = 0; col < 3; ++col) {
        for (int row = 0; row < 3; ++row) {
            result.m(row, col) = columns[col][row];
        }
    }
    return result;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
    Matrix4x4 result;
    result.m(0, 0) = scale.x;
    result.m(1, 1) = scale.y;
    result.m(2, 2) = scale.z;
    return result;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // With position (10, 0, 0), no rotation and scale 2, the point (1, 0, 0) is first scaled to 2
    // and then moved to 12.
    return Translate(position) * Rotate(rotation) * Scale(scale);
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    // The cotangent of half the vertical angle: 90 degrees gives about 1. The code divides by this
    // tangent, by aspect and by zNear - zFar, so none of them may be zero.
    const float f = 1.f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 result = zero();
    result.m(0, 0) = f / aspect;
    result.m(1, 1) = f;
    // With near 1 and far 3 these two terms are -2 and -3. Depth z = -1 gives 2 - 3 = -1 over w =
    // 1, and z = -3 gives 6 - 3 = 3 over w = 3, so the results are -1 and 1.
    result.m(2, 2) = (zFar + zNear) / (zNear - zFar);
    result.m(2, 3) = 2.f * zFar * zNear / (zNear - zFar);
    // Makes w equal to -z, the distance ahead of the camera, which MultiplyPoint divides by.
    result.m(3, 2) = -1.f;
    return result;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
    const Vector3 affine = MultiplyPoint3x4(point);
    // For a TRS matrix the bottom row is 0, 0, 0, 1, so w is 1 and the divide changes nothing.
    const float w = m(3, 0) * point.x + m(3, 1) * point.y + m(3, 2) * point.z + m(3, 3);
    return affine / w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& point) const {
    // A point counts as having a fourth component of 1, which brings in the translation column;
    // MultiplyVector treats it as 0.
    return MultiplyVector(point) + Vector3{m(0, 3), m(1, 3), m(2, 3)};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& vector) const {
    return {m(0, 0) * vector.x + m(0, 1) * vector.y + m(0, 2) * vector.z,
            m(1, 0) * vector.x + m(1, 1) * vector.y + m(1, 2) * vector.z,
            m(2, 0) * vector.x + m(2, 1) * vector.y + m(2, 2) * vector.z};
}

Matrix4x4 Matrix4x4::inverse() const {
    // Cofactor expansion through the 2x2 sub-determinants of the top and bottom row pairs.
    const auto& a = *this;
    // The s values come from rows 0 and 1, the c values from rows 2 and 3. Indices 0 to 5 stand
    // for the column pairs 01, 02, 03, 12, 13 and 23 in both sets.
    const float s0 = a.m(0, 0) * a.m(1, 1) - a.m(1, 0) * a.m(0, 1);
    const float s1 = a.m(0, 0) * a.m(1, 2) - a.m(1, 0) * a.m(0, 2);
    const float s2 = a.m(0, 0) * a.m(1, 3) - a.m(1, 0) * a.m(0, 3);
    const float s3 = a.m(0, 1) * a.m(1, 2) - a.m(1, 1) * a.m(0, 2);
    const float s4 = a.m(0, 1) * a.m(1, 3) - a.m(1, 1) * a.m(0, 3);
    const float s5 = a.m(0, 2) * a.m(1, 3) - a.m(1, 2) * a.m(0, 3);
    const float c5 = a.m(2, 2) * a.m(3, 3) - a.m(3, 2) * a.m(2, 3);
    const float c4 = a.m(2, 1) * a.m(3, 3) - a.m(3, 1) * a.m(2, 3);
    const float c3 = a.m(2, 1) * a.m(3, 2) - a.m(3, 1) * a.m(2, 2);
    const float c2 = a.m(2, 0) * a.m(3, 3) - a.m(3, 0) * a.m(2, 3);
    const float c1 = a.m(2, 0) * a.m(3, 2) - a.m(3, 0) * a.m(2, 2);
    const float c0 = a.m(2, 0) * a.m(3, 1) - a.m(3, 0) * a.m(2, 1);
    // Each product joins a column pair with the two remaining columns, such as s0 (01) with c5
    // (23). Scale (2, 3, 4) gives s0 = 6 and c5 = 4, so the determinant is 24.
    const float determinant = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // Only an exact zero or a non-finite value counts as singular; other small determinants are
    // still inverted.
    if (determinant == 0.f || !std::isfinite(determinant)) {
        return zero();
    }
    const float k = 1.f / determinant;
    Matrix4x4 r;
    // Every entry is a cofactor, already transposed, times k. Columns 0 and 1 use the c values and
    // columns 2 and 3 the s values. For scale (2, 3, 4) this entry is 3 * 4 / 24 = 0.5.
    r.m(0, 0) = (a.m(1, 1) * c5 - a.m(1, 2) * c4 + a.m(1, 3) * c3) * k;
    r.m(0, 1) = (-a.m(0, 1) * c5 + a.m(0, 2) * c4 - a.m(0, 3) * c3) * k;
    r.m(0, 2) = (a.m(3, 1) * s5 - a.m(3, 2) * s4 + a.m(3, 3) * s3) * k;
    r.m(0, 3) = (-a.m(2, 1) * s5 + a.m(2, 2) * s4 - a.m(2, 3) * s3) * k;
    r.m(1, 0) = (-a.m(1, 0) * c5 + a.m(1, 2) * c2 - a.m(1, 3) * c1) * k;
    r.m(1, 1) = (a.m(0, 0) * c5 - a.m(0, 2) * c2 + a.m(0, 3) * c1) * k;
    r.m(1, 2) = (-a.m(3, 0) * s5 + a.m(3, 2) * s2 - a.m(3, 3) * s1) * k;
    r.m(1, 3) = (a.m(2, 0) * s5 - a.m(2, 2) * s2 + a.m(2, 3) * s1) * k;
    r.m(2, 0) = (a.m(1, 0) * c4 - a.m(1, 1) * c2 + a.m(1, 3) * c0) * k;
    r.m(2, 1) = (-a.m(0, 0) * c4 + a.m(0, 1) * c2 - a.m(0, 3) * c0) * k;
    r.m(2, 2) = (a.m(3, 0) * s4 - a.m(3, 1) * s2 + a.m(3, 3) * s0) * k;
    r.m(2, 3) = (-a.m(2, 0) * s4 + a.m(2, 1) * s2 - a.m(2, 3) * s0) * k;
    // For an affine matrix c0, c1 and c3 are zero, so this row comes out as 0, 0, 0, 1 up to
    // rounding and the inverse is affine too.
    r.m(3, 0) = (-a.m(1, 0) * c3 + a.m(1, 1) * c1 - a.m(1, 2) * c0) * k;
    r.m(3, 1) = (a.m(0, 0) * c3 - a.m(0, 1) * c1 + a.m(0, 2) * c0) * k;
    r.m(3, 2) = (-a.m(3, 0) * s3 + a.m(3, 1) * s1 - a.m(3, 2) * s0) * k;
    r.m(3, 3) = (a.m(2, 0) * s3 - a.m(2, 1) * s1 + a.m(2, 2) * s0) * k;
    return r;
}

// For a pure rotation the transpose is also the inverse.
Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            result.m(row, col) = m(col, row);
        }
    }
    return result;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result = Matrix4x4::zero();
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float sum = 0.f;
            for (int k = 0; k < 4; ++k) {
                // Row of a times column of b, so swapping the factors generally changes the
                // result.
                sum += a.m(row, k) * b.m(k, col);
            }
            result.m(row, col) = sum;
        }
    }
    return result;
}

}  // namespace engine
