/*
 * Checks 4x4 transforms: storage layout, composition from position, rotation and scale, inversion
 * and perspective projection. Matrices are tested mostly by what they do to points or by
 * multiplying them with their inverse, with tolerances chosen per case. Vectors are columns, so
 * translation sits in the last column.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

// Prints the row and column of each element that is off, which a single matrix comparison would
// not show.
void ExpectIdentity(const Matrix4x4& m, float tolerance) {
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            EXPECT_NEAR(m.m(row, col), row == col ? 1.f : 0.f, tolerance) << "(" << row << ", " << col << ")";
        }
    }
}

TEST(Matrix4x4, StorageIsColumnMajor) {
    const Matrix4x4 t = Matrix4x4::Translate(Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(t.m(0, 3), 1.f);
    // Element (row, col) lives at col * 4 + row, so the x translation at (0, 3) is index 12 and z
    // is index 14. Code that hands data() to a graphics API depends on this order.
    EXPECT_EQ(t.data()[12], 1.f);
    EXPECT_EQ(t.data()[14], 3.f);
    EXPECT_EQ(t.transpose().m(3, 1), 2.f);
}

TEST(Matrix4x4, TrsScalesThenRotatesThenMoves) {
    const Vector3 position(10.f, 0.f, -5.f);
    const Quaternion rotation = Quaternion::Euler(0.f, 90.f, 0.f);
    const Matrix4x4 m = Matrix4x4::TRS(position, rotation, Vector3(2.f, 3.f, 4.f));
    // Forward scaled by 4, yawed to the right, moved.
    EXPECT_TRUE(Near(m.MultiplyPoint(Vector3::forward()), Vector3(14.f, 0.f, -5.f)));
    // Up is scaled by 3 and lies on the yaw axis, so the rotation leaves it alone and only the
    // position is added.
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::up()), Vector3(10.f, 3.f, -5.f)));
    // Directions take rotation and scale but not translation, hence no 10 or -5 here.
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward()), Vector3(4.f, 0.f, 0.f)));
}

TEST(Matrix4x4, TrsTimesInverseIsIdentity) {
    struct Case {
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
    };
    // The second case combines a large offset with uneven scale. The third mirrors x, so its
    // determinant is -1 and must not be mistaken for a singular matrix.
    const std::vector<Case> cases = {
        {{1.f, 2.f, 3.f}, {30.f, 45.f, 60.f}, {1.f, 1.f, 1.f}},
        {{-100.f, 5.f, 0.5f}, {-80.f, 200.f, 10.f}, {0.5f, 2.f, 3.f}},
        {{0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, {-1.f, 1.f, 1.f}},
    };
    for (const auto& c : cases) {
        const Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        ExpectIdentity(m * m.inverse(), 1e-4f);
        // Checked from both sides, as rounding differs with the order of the factors.
        ExpectIdentity(m.inverse() * m, 1e-4f);
        const Vector3 p(0.3f, -7.f, 2.f);
        EXPECT_TRUE(Near(m.inverse().MultiplyPoint(m.MultiplyPoint(p)), p, 1e-3f));
    }
}

TEST(Matrix4x4, InverseOfAProjection) {
    const Matrix4x4 p = Matrix4x4::Perspective(60.f, 1.5f, 0.3f, 1000.f);
    // Looser than for the transforms above, as near 0.3 and far 1000 give entries of very
    // different size.
    ExpectIdentity(p * p.inverse(), 1e-3f);
}

TEST(Matrix4x4, SingularInverseIsZero) {
    // Zero scale on y flattens space, so the determinant is 0 and no inverse exists.
    const Matrix4x4 flat = Matrix4x4::Scale(Vector3(1.f, 0.f, 1.f));
    const Matrix4x4 inverse = flat.inverse();
    for (int i = 0; i < 16; ++i) {
        // The fallback is exactly zero in all 16 entries, so no infinity or NaN spreads to
        // callers.
        EXPECT_EQ(inverse.data()[static_cast<std::size_t>(i)], 0.f);
    }
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarToClipDepth) {
    const float zNear = 0.3f;
    const float zFar = 1000.f;
    const Matrix4x4 p = Matrix4x4::Perspective(60.f, 16.f / 9.f, zNear, zFar);
    struct Case {
        Vector3 view;
        Vector3 ndc;
    };
    // The field of view is the full vertical angle, so half of 60 degrees gives the top edge: 0.3
    // * tan(30) is about 0.173.
    const float halfHeightAtNear = zNear * std::tan(30.f * Mathf::Deg2Rad);
    // View space looks down negative z, unlike the engine's forward axis. Near maps to depth -1
    // and far to 1. The right edge is the top edge times the aspect ratio, about 0.308, and both
    // edges land on 1.
    const std::vector<Case> cases = {
        {{0.f, 0.f, -zNear}, {0.f, 0.f, -1.f}},
        {{0.f, 0.f, -zFar}, {0.f, 0.f, 1.f}},
        {{0.f, halfHeightAtNear, -zNear}, {0.f, 1.f, -1.f}},
        {{halfHeightAtNear * 16.f / 9.f, 0.f, -zNear}, {1.f, 0.f, -1.f}},
    };
    for (const auto& c : cases) {
        // The expected values are normalized coordinates, so MultiplyPoint has to divide by w.
        EXPECT_TRUE(Near(p.MultiplyPoint(c.view), c.ndc, 1e-3f)) << c.view.ToString();
    }
}

}  // namespace
}  // namespace engine
