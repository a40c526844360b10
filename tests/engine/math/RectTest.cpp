/*
 * Checks a rectangle stored as minimum corner plus size. Edges are half-open: the minimum edges
 * belong to it and the maximum edges do not, so adjacent rectangles share no point and do not
 * overlap.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(Rect, ContainsIncludesMinimumEdgesOnly) {
    // Covers x from 10 to 110 and y from 20 to 70, so x = 110 and y = 70 are already outside.
    const Rect rect(10.f, 20.f, 100.f, 50.f);
    struct Case {
        Vector2 point;
        bool inside;
    };
    const std::vector<Case> cases = {
        {{10.f, 20.f}, true},   {{109.99f, 69.99f}, true}, {{110.f, 30.f}, false}, {{50.f, 70.f}, false},
        {{9.99f, 30.f}, false}, {{50.f, 19.99f}, false},   {{60.f, 45.f}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rect.Contains(c.point), c.inside) << c.point.ToString();
    }
}

TEST(Rect, OverlapsNeedsSharedInterior) {
    const Rect rect(0.f, 0.f, 10.f, 10.f);
    EXPECT_TRUE(rect.Overlaps(Rect(5.f, 5.f, 10.f, 10.f)));
    EXPECT_TRUE(rect.Overlaps(Rect(2.f, 2.f, 1.f, 1.f)));
    // Starts where the other ends, at x = 10; touching edges do not count.
    EXPECT_FALSE(rect.Overlaps(Rect(10.f, 0.f, 5.f, 5.f)));
    EXPECT_FALSE(rect.Overlaps(Rect(0.f, -5.f, 10.f, 5.f)));
}

TEST(Rect, DerivedValues) {
    // Takes corners, not a size: the width is 4 - (-2) = 6 and the height 5 - 1 = 4.
    const Rect rect = Rect::MinMaxRect(-2.f, 1.f, 4.f, 5.f);
    EXPECT_EQ(rect, Rect(-2.f, 1.f, 6.f, 4.f));
    EXPECT_EQ(rect.xMax(), 4.f);
    EXPECT_EQ(rect.yMax(), 5.f);
    EXPECT_EQ(rect.center(), Vector2(1.f, 3.f));
    EXPECT_EQ(rect.size(), Vector2(6.f, 4.f));
    EXPECT_EQ(rect.position(), Vector2(-2.f, 1.f));
}

}  // namespace
}  // namespace engine
