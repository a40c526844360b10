#pragma once

#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// A 4x4 float matrix stored column-major (element (row, col) at index col * 4 + row), acting on column
// vectors: M * v. A default matrix is the identity.
class Matrix4x4 {
public:
    constexpr Matrix4x4()
        : elements_{1.f, 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 0.f, 1.f} {}

    [[nodiscard]] static constexpr Matrix4x4 identity() { return {}; }
    [[nodiscard]] static Matrix4x4 zero();
    [[nodiscard]] static Matrix4x4 Translate(const Vector3& position);
    [[nodiscard]] static Matrix4x4 Rotate(const Quaternion& rotation);
    [[nodiscard]] static Matrix4x4 Scale(const Vector3& scale);
    // Translate * Rotate * Scale: scales first, then rotates, then moves.
    [[nodiscard]] static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation,
                                       const Vector3& scale);
    // OpenGL-style projection: the camera looks down -Z in view space, and view depths -near and -far
    // map to clip depths -1 and 1. The world is left-handed (+Z forward), so a camera's view matrix must
    // flip z (scale (1, 1, -1) after the inverse of the camera's transform) before this projection.
    [[nodiscard]] static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);

    [[nodiscard]] float& m(int row, int col) { return elements_[static_cast<std::size_t>(col * 4 + row)]; }
    [[nodiscard]] float m(int row, int col) const {
        return elements_[static_cast<std::size_t>(col * 4 + row)];
    }
    // The 16 elements in column-major order, as graphics interfaces take them.
    [[nodiscard]] const std::array<float, 16>& data() const { return elements_; }

    // Transforms a point, dividing by the resulting w (projections).
    [[nodiscard]] Vector3 MultiplyPoint(const Vector3& point) const;
    // Transforms a point by the affine part only (no divide): faster for TRS matrices.
    [[nodiscard]] Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Transforms a direction: no translation.
    [[nodiscard]] Vector3 MultiplyVector(const Vector3& vector) const;
    // The zero matrix when this matrix is singular.
    [[nodiscard]] Matrix4x4 inverse() const;
    [[nodiscard]] Matrix4x4 transpose() const;

private:
    std::array<float, 16> elements_;
};

[[nodiscard]] Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace engine
