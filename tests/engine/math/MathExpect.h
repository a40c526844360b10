/*
 * Comparison helpers for vectors and rotations. They return an AssertionResult, so a caller wraps
 * them in EXPECT_TRUE and a failure prints both values.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Component-wise closeness, with the values printed on failure.
inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected,
                                       float tolerance = 1e-4f) {
    const Vector3 d = actual - expected;
    // A NaN component fails its comparison and so reports a failure instead of slipping through.
    if (std::fabs(d.x) <= tolerance && std::fabs(d.y) <= tolerance && std::fabs(d.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual.ToString() << " is not " << expected.ToString();
}

// The same rotation: q and -q count as equal.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float degrees = 0.01f) {
    // The limit is an angle in degrees between the two rotations, not a difference per component.
    if (Quaternion::Angle(actual, expected) <= degrees) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual.ToString() << " is not " << expected.ToString();
}

}  // namespace engine
