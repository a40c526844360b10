/*
 * Checks rotations mainly by their effect on vectors or by the angle between them, because
 * different components or Euler angles can describe the same rotation. Small rotations with known
 * results fix the axis signs first, and later tests build on Euler to make their inputs and
 * expected values. Degenerate input, such as zero axes, parallel directions and zero quaternions,
 * has to give a usable rotation.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

TEST(Quaternion, EulerTurnsAxesTheEngineWay) {
    struct Case {
        Vector3 euler, input, expected;
    };
    // Quarter and half turns move one axis onto another, so a wrong sign or order shows up at
    // once. The last three rows turn about all three axes and so depend on the order.
    const std::vector<Case> cases = {
        {{0.f, 90.f, 0.f}, Vector3::forward(), Vector3::right()},  // yaw right
        {{0.f, -90.f, 0.f}, Vector3::forward(), Vector3::left()},  // yaw left
        {{90.f, 0.f, 0.f}, Vector3::forward(), Vector3::down()},   // pitch nose down
        {{-90.f, 0.f, 0.f}, Vector3::forward(), Vector3::up()},    // pitch nose up
        {{0.f, 0.f, 90.f}, Vector3::right(), Vector3::up()},       // roll
        {{0.f, 0.f, 90.f}, Vector3::up(), Vector3::left()},
        {{0.f, 180.f, 0.f}, Vector3::forward(), Vector3::back()},
        // Z first, then X, then Y: right rolls to up, pitches to forward, yaws to right.
        {{90.f, 90.f, 90.f}, Vector3::right(), Vector3::right()},
        // Forward ignores the roll, pitches down, and the yaw leaves down alone.
        {{90.f, 90.f, 90.f}, Vector3::forward(), Vector3::down()},
        // Up rolls to left, pitch leaves left alone, yaw 90 turns left to forward.
        {{90.f, 90.f, 90.f}, Vector3::up(), Vector3::forward()},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected)) << c.euler.ToString();
    }
}

TEST(Quaternion, EulerComposesZThenXThenY) {
    const Vector3 angles(30.f, 45.f, 60.f);
    // In a product the right factor acts first, so z stands last in the code to be applied first.
    // The three different angles make a swapped order visible.
    const Quaternion composed = Quaternion::AngleAxis(angles.y, Vector3::up()) *
                                Quaternion::AngleAxis(angles.x, Vector3::right()) *
                                Quaternion::AngleAxis(angles.z, Vector3::forward());
    EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), composed));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(angles.x, angles.y, angles.z), composed));
}

TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360) {
    struct Case {
        Vector3 input, expected;
    };
    // Results are wrapped to 0 up to but not including 360: -30 reads as 330 and 450 as 90. These
    // inputs stay away from a pitch of 90 degrees, where the angles are no longer unique.
    const std::vector<Case> cases = {
        {{30.f, 45.f, 60.f}, {30.f, 45.f, 60.f}}, {{0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}},
        {{-10.f, 0.f, 0.f}, {350.f, 0.f, 0.f}},  // nose up reads just below 360
        {{0.f, -90.f, 0.f}, {0.f, 270.f, 0.f}},   {{10.f, 200.f, -30.f}, {10.f, 200.f, 330.f}},
        {{80.f, 10.f, 20.f}, {80.f, 10.f, 20.f}}, {{0.f, 450.f, 0.f}, {0.f, 90.f, 0.f}},
    };
    for (const auto& c : cases) {
        const Vector3 result = Quaternion::Euler(c.input).eulerAngles();
        EXPECT_TRUE(Near(result, c.expected, 2e-3f)) << c.input.ToString();
        for (int axis = 0; axis < 3; ++axis) {
            // The closeness check alone would let -0.001 pass for 0, so the half-open range is
            // tested separately.
            EXPECT_GE(result[axis], 0.f);
            EXPECT_LT(result[axis], 360.f);
        }
    }
}

TEST(Quaternion, EulerAnglesAtGimbalLockStillRebuildTheRotation) {
    // At a pitch of 90 or -90 yaw and roll turn about the same line, so many angle triples mean
    // one rotation: (90, 30, 20) equals (90, 10, 0), since only yaw minus roll counts. The angles
    // may therefore differ from the input.
    for (const Vector3& input :
         {Vector3(90.f, 30.f, 20.f), Vector3(-90.f, 30.f, 20.f), Vector3(90.f, 0.f, 0.f)}) {
        const Quaternion q = Quaternion::Euler(input);
        // Rebuilds the rotation and compares that, with 0.1 degrees of slack instead of the
        // default 0.01.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(q.eulerAngles()), q, 0.1f)) << input.ToString();
    }
}

TEST(Quaternion, CompositionAppliesTheRightFactorFirst) {
    const Quaternion a = Quaternion::Euler(20.f, 70.f, -15.f);
    const Quaternion b = Quaternion::Euler(-45.f, 10.f, 100.f);
    const Vector3 v(0.3f, -1.2f, 2.f);
    // Rotating by the product equals rotating by b and then by a. Code that chains parent and
    // child rotations relies on this order.
    EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
    EXPECT_TRUE(Near(Quaternion::identity() * v, v));
    // A default-constructed quaternion is the identity, not all zeros.
    EXPECT_TRUE(Near(Quaternion() * v, v));
}

TEST(Quaternion, AngleAxis) {
    struct Case {
        float degrees;
        Vector3 axis, input, expected;
    };
    // A turn of 120 degrees about (1, 1, 1) cycles the axes, so right becomes up. A zero axis has
    // no direction and gives no rotation, whatever the angle.
    const std::vector<Case> cases = {
        {90.f, Vector3::up(), Vector3::forward(), Vector3::right()},
        {90.f, Vector3(0.f, 5.f, 0.f), Vector3::forward(), Vector3::right()},  // axis length does not matter
        {90.f, Vector3::right(), Vector3::up(), Vector3::forward()},
        {120.f, Vector3::one(), Vector3::right(), Vector3::up()},
        {45.f, Vector3::zero(), Vector3::forward(), Vector3::forward()},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(Quaternion::AngleAxis(c.degrees, c.axis) * c.input, c.expected))
            << c.degrees << " about " << c.axis.ToString();
    }
}

TEST(Quaternion, LookRotation) {
    struct Case {
        Vector3 forward, up;
    };
    // Directions of other lengths, such as (0, 0, 3), must work as well. No forward is parallel to
    // its up here: the resulting up would then be at right angles to the requested one and the
    // last check could not hold.
    const std::vector<Case> cases = {
        {Vector3::forward(), Vector3::up()},        {Vector3::right(), Vector3::up()},
        {Vector3(1.f, 1.f, -1.f), Vector3::up()},   {Vector3::back(), Vector3::up()},
        {Vector3(0.f, 0.f, 3.f), Vector3::right()},
    };
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(Near(q * Vector3::forward(), c.forward.normalized())) << c.forward.ToString();
        // Up stays in the plane of forward and the requested up, on the up side.
        const Vector3 up = q * Vector3::up();
        // The cross product is normal to the plane of forward and the requested up, so a zero dot
        // product means the result lies in that plane.
        EXPECT_NEAR(Vector3::Dot(up, Vector3::Cross(c.forward, c.up).normalized()), 0.f, 1e-4f);
        EXPECT_GT(Vector3::Dot(up, c.up), 0.f) << c.forward.ToString();
    }
    // Without a second argument, world up is used.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0.f, 90.f, 0.f)));
}

TEST(Quaternion, LookRotationDegenerateInputs) {
    // A zero direction cannot be looked along, so the identity is returned.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity()));
    const Quaternion straightUp = Quaternion::LookRotation(Vector3::up(), Vector3::up());
    // With forward parallel to up the roll is undetermined. Only the forward direction is checked.
    EXPECT_TRUE(Near(straightUp * Vector3::forward(), Vector3::up()));
}

TEST(Quaternion, FromToRotation) {
    // Opposite directions have a zero cross product and thus no unique axis, and any half turn at
    // right angles will do. Equal directions need no turn at all.
    const std::vector<std::pair<Vector3, Vector3>> cases = {
        {Vector3::forward(), Vector3::right()},   {Vector3(1.f, 2.f, 3.f), Vector3(-2.f, 0.5f, 1.f)},
        {Vector3::up(), Vector3::down()},         {Vector3::right(), Vector3::left()},
        {Vector3::forward(), Vector3::forward()},
    };
    for (const auto& [from, to] : cases) {
        // A rotation keeps length, so both sides are normalized; only the direction has to match.
        EXPECT_TRUE(Near(Quaternion::FromToRotation(from, to) * from.normalized(), to.normalized()))
            << from.ToString() << " -> " << to.ToString();
    }
}

TEST(Quaternion, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(33.f, -120.f, 75.f);
    const Vector3 v(1.f, 2.f, 3.f);
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
    // The true inverse divides the conjugate by the squared length, 4 here, so the product has w =
    // 1. The conjugate alone would give w = 4.
    const Quaternion scaled{q.x * 2.f, q.y * 2.f, q.z * 2.f, q.w * 2.f};
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(scaled) * scaled, Quaternion::identity()));
}

TEST(Quaternion, AngleAndEquality) {
    const Quaternion a = Quaternion::Euler(0.f, 10.f, 0.f);
    const Quaternion b = Quaternion::Euler(0.f, 100.f, 0.f);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.f, 1e-3f);
    // A dot product just one float step below 1 would come out of acos as about 0.04 degrees, so
    // this tight limit needs near-identical rotations to read as zero.
    EXPECT_NEAR(Quaternion::Angle(a, a), 0.f, 1e-6f);
    // Negating all four components gives the same rotation, and equality has to honour that.
    EXPECT_EQ(a, Quaternion(-a.x, -a.y, -a.z, -a.w));
    EXPECT_NE(a, b);
    // The angle is the shortest one, so a yaw of 350 is 10 degrees from identity.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0.f, 350.f, 0.f)), 10.f, 1e-3f);
}

TEST(Quaternion, InterpolationMidpointsTakeTheShortWay) {
    struct Case {
        float fromYaw, toYaw, t, expectedYaw;
    };
    // From 350 to 10 the midpoint is 0 and not 180. The last two rows go past the ends: t is
    // clamped, so 2 gives 90 and -1 gives 0.
    const std::vector<Case> cases = {
        {0.f, 90.f, 0.5f, 45.f}, {0.f, 90.f, 0.25f, 22.5f}, {350.f, 10.f, 0.5f, 0.f},
        {0.f, 90.f, 2.f, 90.f},  {0.f, 90.f, -1.f, 0.f},
    };
    for (const auto& c : cases) {
        const Quaternion from = Quaternion::Euler(0.f, c.fromYaw, 0.f);
        const Quaternion to = Quaternion::Euler(0.f, c.toYaw, 0.f);
        const Quaternion expected = Quaternion::Euler(0.f, c.expectedYaw, 0.f);
        EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, c.t), expected)) << c.fromYaw << " t=" << c.t;
    }
    // Lerp agrees at the midpoint of a symmetric pair and stays a unit rotation.
    const Quaternion lerped =
        Quaternion::Lerp(Quaternion::Euler(0.f, 0.f, 0.f), Quaternion::Euler(0.f, 120.f, 0.f), 0.5f);
    EXPECT_TRUE(SameRotation(lerped, Quaternion::Euler(0.f, 60.f, 0.f)));
    // A plain average of these two quaternions has a squared length of 0.75, so Lerp must
    // normalize its result.
    EXPECT_NEAR(Quaternion::Dot(lerped, lerped), 1.f, 1e-5f);
    // Without the clamp, t = 2 goes on past the end: 40 degrees become 80.
    EXPECT_TRUE(SameRotation(
        Quaternion::SlerpUnclamped(Quaternion::identity(), Quaternion::Euler(0.f, 40.f, 0.f), 2.f),
        Quaternion::Euler(0.f, 80.f, 0.f)));
}

TEST(Quaternion, RotateTowardsLimitsTheStep) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::Euler(0.f, 90.f, 0.f);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30.f), Quaternion::Euler(0.f, 30.f, 0.f)));
    // A step larger than the remaining 90 degrees ends on the target and does not turn past it.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 200.f), to));
    // Here the remaining angle is zero, so a fraction computed as step over angle would divide by
    // zero.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(to, to, 5.f), to));
}

TEST(Quaternion, NormalizedFallsBackToIdentity) {
    EXPECT_TRUE(SameRotation(Quaternion(0.f, 0.f, 0.f, 0.f).normalized(), Quaternion::identity()));
    // Dividing by the length, the root of 8, gives y and w of about 0.707, the sine and cosine of
    // 45 degrees. Quaternions hold half angles, so this is a yaw of 90.
    const Quaternion q = Quaternion(0.f, 2.f, 0.f, 2.f).normalized();
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.f, 1e-6f);
    EXPECT_TRUE(SameRotation(q, Quaternion::Euler(0.f, 90.f, 0.f)));
}

}  // namespace
}  // namespace engine
