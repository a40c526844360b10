/*
 * Checks the scalar math helpers: rounding, clamping, interpolation, angle wrapping, cyclic ranges
 * and spring smoothing. Most tests walk a table of inputs and expected results, while the
 * smoothing test runs a frame loop and checks rules that hold on each step. Edge inputs such as
 * NaN, infinity, equal bounds and a zero frame time have fixed results here.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace engine {
namespace {

TEST(Mathf, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.f), 1.f);
    EXPECT_EQ(Mathf::Sign(-0.5f), -1.f);
    EXPECT_EQ(Mathf::Sign(3.f), 1.f);
}

TEST(Mathf, RoundToIntRoundsHalvesToEven) {
    // Ties go to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2. The values just
    // beside 2.5 show that only exact halves are treated this way.
    const std::vector<std::pair<float, int>> cases = {{0.5f, 0},    {1.5f, 2},   {2.5f, 2},   {3.5f, 4},
                                                      {-0.5f, 0},   {-1.5f, -2}, {-2.5f, -2}, {2.4999f, 2},
                                                      {2.5001f, 3}, {-2.6f, -3}, {7.f, 7}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(Mathf::RoundToInt(value), expected) << value;
    }
}

TEST(Mathf, IntConversionsSaturateInsteadOfOverflowing) {
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(1.2f), 2);
    // Casting a float outside the int range is undefined in C++, so the helpers must catch such
    // values first: too large gives the int maximum, minus infinity the minimum and NaN gives 0.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::FloorToInt(-Mathf::Infinity), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::CeilToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Mathf, ClampAndInterpolation) {
    EXPECT_EQ(Mathf::Clamp(5.f, 0.f, 2.f), 2.f);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 2), 0);
    EXPECT_EQ(Mathf::Lerp(0.f, 10.f, 1.5f), 10.f);
    EXPECT_EQ(Mathf::LerpUnclamped(0.f, 10.f, 1.5f), 15.f);
    EXPECT_EQ(Mathf::InverseLerp(10.f, 20.f, 15.f), 0.5f);
    // 25 lies past the end of the range and would be 1.5 unclamped.
    EXPECT_EQ(Mathf::InverseLerp(10.f, 20.f, 25.f), 1.f);
    // Equal bounds would divide 0 by 0; the result is defined as 0.
    EXPECT_EQ(Mathf::InverseLerp(3.f, 3.f, 3.f), 0.f);
}

TEST(Mathf, MoveTowardsStopsAtTarget) {
    struct Case {
        float current, target, maxDelta, expected;
    };
    const std::vector<Case> cases = {
        {0.f, 10.f, 3.f, 3.f}, {0.f, 10.f, 20.f, 10.f}, {10.f, 0.f, 4.f, 6.f}, {5.f, 5.f, 1.f, 5.f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected)
            << c.current << " -> " << c.target;
    }
}

TEST(Mathf, AnglesTakeTheShortWayRound) {
    struct Case {
        float a, b, delta, lerpHalf;
    };
    // The difference is wrapped to the range above -180 up to and including 180: from 350 to 10 it
    // is -340 + 360 = 20. The interpolated angle itself is not wrapped, so halfway gives 350 + 10
    // = 360, and 720 to 90 gives 720 + 45 = 765. An exact half turn counts as positive.
    const std::vector<Case> cases = {{350.f, 10.f, 20.f, 360.f},
                                     {10.f, 350.f, -20.f, 0.f},
                                     {0.f, 180.f, 180.f, 90.f},
                                     {720.f, 90.f, 90.f, 765.f},
                                     {-90.f, 90.f, 180.f, 0.f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.a, c.b), c.delta) << c.a << " -> " << c.b;
        EXPECT_FLOAT_EQ(Mathf::LerpAngle(c.a, c.b, 0.5f), c.lerpHalf) << c.a << " -> " << c.b;
    }
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.f, 10.f, 5.f), 355.f);
    // When the step covers the remaining 20 degrees, the target is returned as given, 10 and not
    // the equivalent 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.f, 10.f, 50.f), 10.f);
}

TEST(Mathf, RepeatAndPingPong) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // Repeat stays below the length, so 3 wraps to 0, while PingPong turns round there and reaches
    // 3. PingPong has a period of twice the length: 4 gives 6 - 4 = 2, and -1 counts as 5 and
    // gives 1.
    const std::vector<Case> cases = {{0.f, 3.f, 0.f, 0.f},   {2.f, 3.f, 2.f, 2.f}, {3.f, 3.f, 0.f, 3.f},
                                     {4.f, 3.f, 1.f, 2.f},   {7.f, 3.f, 1.f, 1.f}, {-1.f, 3.f, 2.f, 1.f},
                                     {5.5f, 3.f, 2.5f, 0.5f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat) << c.t;
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong) << c.t;
    }
}

TEST(Mathf, Approximately) {
    EXPECT_TRUE(Mathf::Approximately(1.f, 1.f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(0.f, 0.f));
    EXPECT_FALSE(Mathf::Approximately(1.f, 1.0001f));
    // The tolerance grows with the operands: a gap of 0.5 passes at a million, while 0.0001 fails
    // next to 1.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
}

// Steps the spring at a fixed frame time, as a component's update would.
TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    struct Case {
        float start, target, smoothTime, maxSpeed;
    };
    // A rise, a fall, a move held back by the speed limit, and a smooth time of zero, which must
    // not divide by zero.
    const std::vector<Case> cases = {{0.f, 10.f, 0.3f, Mathf::Infinity},
                                     {10.f, -5.f, 0.1f, Mathf::Infinity},
                                     {0.f, 100.f, 0.5f, 20.f},
                                     {0.f, 1.f, 0.f, Mathf::Infinity}};
    constexpr float kStep = 1.f / 60.f;
    for (const auto& c : cases) {
        float value = c.start;
        // SmoothDamp reads and updates this through a reference, so it has to live outside the
        // loop; resetting it per frame would lose the spring's motion.
        float velocity = 0.f;
        // 600 frames are 10 seconds. The capped case needs them most: 100 units at 20 per second
        // take at least 5 seconds.
        for (int frame = 0; frame < 600; ++frame) {
            const float previous = value;
            value = Mathf::SmoothDamp(value, c.target, velocity, c.smoothTime, c.maxSpeed, kStep);
            const bool rising = c.target > c.start;
            // Fatal checks stop at the first bad frame instead of repeating the failure for the
            // rest of the run.
            ASSERT_TRUE(rising ? value <= c.target : value >= c.target) << "overshot at frame " << frame;
            ASSERT_TRUE(rising ? value >= previous : value <= previous) << "turned back at frame " << frame;
            if (c.maxSpeed != Mathf::Infinity) {
                // At a limit of 20 a frame may move 20 / 60, about 0.333; the factor 1.001 allows
                // for float rounding.
                ASSERT_LE(std::fabs(value - previous), c.maxSpeed * kStep * 1.001f);
            }
        }
        EXPECT_NEAR(value, c.target, 1e-3f) << c.start << " -> " << c.target;
    }
}

TEST(Mathf, SmoothDampWithZeroFrameTimeStaysFinite) {
    float velocity = 0.f;
    // Already at the target with no time passed, deriving velocity as distance over time would be
    // 0 / 0.
    EXPECT_EQ(Mathf::SmoothDamp(4.f, 4.f, velocity, 0.3f, Mathf::Infinity, 0.f), 4.f);
    EXPECT_EQ(velocity, 0.f);
    velocity = 2.f;
    EXPECT_EQ(Mathf::SmoothDamp(1.f, 4.f, velocity, 0.3f, Mathf::Infinity, 0.f), 1.f);
    // With no time passed the position must stay at 1, but the velocity only has to be finite; its
    // value is left open.
    EXPECT_TRUE(std::isfinite(velocity));
}

}  // namespace
}  // namespace engine
