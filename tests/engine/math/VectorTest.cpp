/*
 * Checks vector arithmetic, angles, projections, interpolation and spring smoothing in two and
 * three dimensions. Equality on vectors is itself approximate, so EXPECT_EQ on them tolerates
 * small rounding errors. The smoothing tests step a position frame by frame and carry the velocity
 * from one call to the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

TEST(Vector3, AxesFollowTheLeftHandedYUpFrame) {
    // These cross products fix the handedness that signed angles and rotations depend on.
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(-Vector3::forward(), Vector3::back());
    EXPECT_EQ(-Vector3::right(), Vector3::left());
}

TEST(Vector3, EqualityIsApproximate) {
    // A difference of 0.000005 counts as equal, one of 0.0001 does not. The other vector tests
    // rest on this margin.
    EXPECT_EQ(Vector3(1.f, 2.f, 3.f), Vector3(1.f, 2.f, 3.f + 5e-6f));
    EXPECT_NE(Vector3(1.f, 2.f, 3.f), Vector3(1.f, 2.f, 3.0001f));
}

TEST(Vector3, ArithmeticAndIndexing) {
    Vector3 v(1.f, 2.f, 3.f);
    v += Vector3::one();
    v *= 2.f;
    EXPECT_EQ(v, Vector3(4.f, 6.f, 8.f));
    EXPECT_EQ(v / 2.f - Vector3::one(), Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(0.5f * v, Vector3(2.f, 3.f, 4.f));
    // Indexing returns a reference, so writing through it changes z.
    v[2] = -1.f;
    EXPECT_EQ(v[0], 4.f);
    EXPECT_EQ(v.z, -1.f);
}

TEST(Vector3, NormalizedReturnsZeroForTinyVectors) {
    EXPECT_EQ(Vector3(3.f, 0.f, 4.f).normalized(), Vector3(0.6f, 0.f, 0.8f));
    // Below a small length the direction is mostly rounding noise, so the result is zero and not a
    // blown-up unit vector.
    EXPECT_EQ(Vector3(1e-6f, 0.f, 0.f).normalized(), Vector3::zero());
    Vector3 v(0.f, 0.f, 5.f);
    v.Normalize();
    EXPECT_EQ(v, Vector3::forward());
    EXPECT_FLOAT_EQ(Vector3(2.f, 3.f, 6.f).magnitude(), 7.f);
}

TEST(Vector3, Angles) {
    struct Case {
        Vector3 from, to;
        float angle, signedAboutUp;
    };
    // The signed angle about up is positive towards the right. An exact half turn reads as 180 and
    // not -180, and a zero vector gives 0 instead of NaN.
    const std::vector<Case> cases = {
        {Vector3::forward(), Vector3::right(), 90.f, 90.f},
        {Vector3::forward(), Vector3::left(), 90.f, -90.f},
        {Vector3::forward(), Vector3(1.f, 0.f, 1.f), 45.f, 45.f},
        {Vector3::forward(), Vector3::back(), 180.f, 180.f},
        {Vector3::forward(), Vector3::zero(), 0.f, 0.f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f) << c.to.ToString();
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::up()), c.signedAboutUp, 1e-3f)
            << c.to.ToString();
    }
}

TEST(Vector3, MoveTowardsNeverPassesTarget) {
    const Vector3 target(0.f, 0.f, 10.f);
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), target, 4.f), Vector3(0.f, 0.f, 4.f));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), target, 40.f), target);
    // The distance is zero here, so a direction found by dividing by it would be NaN.
    EXPECT_EQ(Vector3::MoveTowards(target, target, 1.f), target);
}

TEST(Vector3, LerpClampsAndUnclampedDoesNot) {
    const Vector3 a = Vector3::zero();
    const Vector3 b(2.f, 4.f, 6.f);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(Vector3::Lerp(a, b, 2.f), b);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.f), 2.f * b);
}

TEST(Vector3, ProjectionsReflectionAndClamp) {
    const Vector3 v(3.f, 4.f, 5.f);
    // The axis need not be a unit vector: the dot product 8 over the squared length 4 gives 2,
    // times (0, 2, 0) makes (0, 4, 0).
    EXPECT_EQ(Vector3::Project(v, Vector3(0.f, 2.f, 0.f)), Vector3(0.f, 4.f, 0.f));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up()), Vector3(3.f, 0.f, 5.f));
    // A zero axis has squared length 0; the result is zero instead of a division by it.
    EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
    // Subtracts twice the part along the normal: the dot product is -1, so y goes from -1 to 1.
    EXPECT_EQ(Vector3::Reflect(Vector3(1.f, -1.f, 0.f), Vector3::up()), Vector3(1.f, 1.f, 0.f));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0.f, 0.f, 10.f), 2.f), Vector3(0.f, 0.f, 2.f));
    // A vector already within the limit is left alone and not stretched to it.
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0.f, 1.f, 0.f), 2.f), Vector3::up());
    EXPECT_EQ(Vector3::Scale(v, Vector3(2.f, 0.f, -1.f)), Vector3(6.f, 0.f, -5.f));
    EXPECT_EQ(Vector3::Min(v, Vector3(4.f, 0.f, 5.f)), Vector3(3.f, 0.f, 5.f));
    EXPECT_EQ(Vector3::Max(v, Vector3(4.f, 0.f, 5.f)), Vector3(4.f, 4.f, 5.f));
}

TEST(Vector3, SmoothDampConvergesWithoutOvershoot) {
    const Vector3 target(3.f, -2.f, 8.f);
    Vector3 position = Vector3::zero();
    Vector3 velocity = Vector3::zero();
    // The target's components have different signs, so progress is measured along the straight
    // line from the origin to the target.
    const Vector3 direction = target.normalized();
    float previousAlong = 0.f;
    // 300 frames at 1/60 are 5 seconds, or 20 smooth times, enough to settle within 0.001.
    for (int frame = 0; frame < 300; ++frame) {
        position = Vector3::SmoothDamp(position, target, velocity, 0.25f, Mathf::Infinity, 1.f / 60.f);
        const float along = Vector3::Dot(position, direction);
        ASSERT_LE(along, target.magnitude() + 1e-4f) << "overshot at frame " << frame;
        // Progress may stand still but not shrink, which also rules out swinging back after
        // arrival.
        ASSERT_GE(along, previousAlong) << "turned back at frame " << frame;
        previousAlong = along;
    }
    EXPECT_TRUE(Near(position, target, 1e-3f));
}

TEST(Vector3, ToStringUsesTwoDecimals) {
    EXPECT_EQ(Vector3(1.f, 2.5f, -3.f).ToString(), "(1.00, 2.50, -3.00)");
    // Values are rounded and not cut off: 0.126 prints as 0.13.
    EXPECT_EQ(Vector2(0.126f, 10.f).ToString(), "(0.13, 10.00)");
}

TEST(Vector2, ConversionsWithVector3) {
    // The missing z becomes 0, and the way back simply drops z.
    EXPECT_EQ(Vector3(Vector2(1.f, 2.f)), Vector3(1.f, 2.f, 0.f));
    EXPECT_EQ(Vector2::FromXY(Vector3(1.f, 2.f, 3.f)), Vector2(1.f, 2.f));
}

TEST(Vector2, SignedAngleIsPositiveCounterClockwise) {
    // With x to the right and y up, turning from right to up is counter-clockwise and positive.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.f, 1e-3f);
    EXPECT_NEAR(Vector2::Angle(Vector2::right(), Vector2(-1.f, 1.f)), 135.f, 1e-3f);
}

TEST(Vector2, GeometryMatchesVector3) {
    EXPECT_EQ(Vector2(3.f, 4.f).normalized(), Vector2(0.6f, 0.8f));
    EXPECT_EQ(Vector2(1e-6f, 0.f).normalized(), Vector2::zero());
    EXPECT_FLOAT_EQ(Vector2::Distance(Vector2::zero(), Vector2(3.f, 4.f)), 5.f);
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(0.f, 10.f), 3.f), Vector2(0.f, 3.f));
    EXPECT_EQ(Vector2::Reflect(Vector2(1.f, -1.f), Vector2::up()), Vector2(1.f, 1.f));
    // (6, 8) has length 10, so a limit of 5 halves both components and keeps the direction.
    EXPECT_EQ(Vector2::ClampMagnitude(Vector2(6.f, 8.f), 5.f), Vector2(3.f, 4.f));
    EXPECT_EQ(Vector2::Lerp(Vector2::zero(), Vector2::one(), -1.f), Vector2::zero());
    EXPECT_EQ(Vector2(1.f, 2.f)[1], 2.f);
}

TEST(Vector2, SmoothDampReachesTarget) {
    Vector2 position = Vector2::zero();
    Vector2 velocity = Vector2::zero();
    for (int frame = 0; frame < 300; ++frame) {
        position =
            Vector2::SmoothDamp(position, Vector2(4.f, 3.f), velocity, 0.2f, Mathf::Infinity, 1.f / 50.f);
        // The target (4, 3) lies 5 from the origin, so a greater length means an overshoot. A
        // little slack covers rounding.
        ASSERT_LE(position.magnitude(), 5.f + 1e-4f);
    }
    EXPECT_NEAR(position.x, 4.f, 1e-3f);
    EXPECT_NEAR(position.y, 3.f, 1e-3f);
}

}  // namespace
}  // namespace engine
