/*
 * Checks keyframe curves by sampling them at chosen times and comparing with values worked out by
 * hand. Curves come from the factory functions, from a key list or from keys added one by one, and
 * most results go through one sampling helper. The cases also fix the rules for key order,
 * duplicate times and times outside the keys.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

struct Sample {
    float time;
    float value;
};

// Non-fatal checks keep the loop going, so one run reports every sample that is off, each with its
// time.
void ExpectSamples(const AnimationCurve& curve, const std::vector<Sample>& samples) {
    for (const auto& s : samples) {
        EXPECT_NEAR(curve.Evaluate(s.time), s.value, 1e-5f) << "t=" << s.time;
    }
}

TEST(AnimationCurve, LinearIsAStraightLineHeldOutsideItsKeys) {
    ExpectSamples(AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f),
                  {{-1.f, 0.f}, {0.f, 0.f}, {0.25f, 0.25f}, {0.5f, 0.5f}, {1.f, 1.f}, {3.f, 1.f}});
    // A falling line that does not start at time 0: the slope is -5 per unit, so time 3.5 gives 10
    // - 1.5 * 5 = 2.5.
    ExpectSamples(AnimationCurve::Linear(2.f, 10.f, 4.f, 0.f),
                  {{1.f, 10.f}, {3.f, 5.f}, {3.5f, 2.5f}, {9.f, 0.f}});
}

TEST(AnimationCurve, EaseInOutIsSmoothStep) {
    // Flat tangents make the Hermite segment 3t^2 - 2t^3.
    ExpectSamples(AnimationCurve::EaseInOut(0.f, 0.f, 2.f, 10.f),
                  {{0.f, 0.f}, {0.5f, 1.5625f}, {1.f, 5.f}, {1.5f, 8.4375f}, {2.f, 10.f}, {5.f, 10.f}});
}

TEST(AnimationCurve, ConstantAndDegenerateCurves) {
    ExpectSamples(AnimationCurve::Constant(0.f, 5.f, 3.f), {{-1.f, 3.f}, {2.f, 3.f}, {9.f, 3.f}});
    // Both ends share time 1, so the second key is dropped and 7 holds everywhere, with no
    // division by a zero-length segment.
    ExpectSamples(AnimationCurve::Linear(1.f, 7.f, 1.f, 9.f), {{0.f, 7.f}, {1.f, 7.f}, {2.f, 7.f}});
    EXPECT_EQ(AnimationCurve::Linear(1.f, 7.f, 1.f, 9.f).length(), 1);
    EXPECT_EQ(AnimationCurve().Evaluate(1.f), 0.f);
}

TEST(AnimationCurve, KeysStaySortedAndUnique) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(2.f, 20.f), 0);
    // The return value is the index where the key landed: time 0 goes in front of time 2 and also
    // gets 0.
    EXPECT_EQ(curve.AddKey(0.f, 0.f), 0);
    EXPECT_EQ(curve.AddKey(Keyframe{1.f, 5.f, 0.f, 0.f}), 1);
    // A taken time is refused with -1 and the stored key keeps its value 5.
    EXPECT_EQ(curve.AddKey(1.f, 99.f), -1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[1].value, 5.f);
    // The midpoints are plain averages, such as (0 + 5) / 2 = 2.5. As the key at time 1 is flat,
    // this needs flat tangents on the keys added by time and value.
    ExpectSamples(curve, {{0.f, 0.f}, {1.f, 5.f}, {2.f, 20.f}, {0.5f, 2.5f}, {1.5f, 12.5f}});

    // The list is unsorted and repeats time 3. The keys end up ordered by time, and the first of
    // the two duplicates wins, so value 1 stays and 8 is dropped.
    const AnimationCurve fromList({{3.f, 1.f, 0.f, 0.f}, {1.f, 0.f, 0.f, 0.f}, {3.f, 8.f, 0.f, 0.f}});
    ASSERT_EQ(fromList.length(), 2);
    EXPECT_EQ(fromList.keys()[1].value, 1.f);
}

TEST(AnimationCurve, TangentsShapeTheSegment) {
    // Slopes of 1 at both ends of a unit segment from 0 to 1 reproduce the straight line.
    const AnimationCurve straight({{0.f, 0.f, 1.f, 1.f}, {1.f, 1.f, 1.f, 1.f}});
    ExpectSamples(straight, {{0.3f, 0.3f}, {0.7f, 0.7f}});
    // An infinite tangent holds the segment's start value: a step.
    const AnimationCurve step({{0.f, 2.f, 0.f, Mathf::Infinity}, {1.f, 6.f, 0.f, 0.f}});
    // The step lasts right up to the next key: 0.99 still reads 2, and time 1 itself reads 6.
    ExpectSamples(step, {{0.5f, 2.f}, {0.99f, 2.f}, {1.f, 6.f}});
}

TEST(AnimationCurve, NanTimeGivesTheFirstValue) {
    // NaN compares false with everything, so it fits no segment; the curve must still return a
    // real value.
    EXPECT_EQ(AnimationCurve::Linear(0.f, 4.f, 1.f, 8.f).Evaluate(std::numeric_limits<float>::quiet_NaN()),
              4.f);
}

}  // namespace
}  // namespace engine
