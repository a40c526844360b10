// The glide of a remote figure towards the positions reported for it.

#include "games/common/PoseGlide.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vector3;

constexpr float kStep = 0.02f;

TEST(PoseGlideTest, OneReportIsCoveredAlongTheCurveAndEndsExactlyThere) {
    struct Case {
        const char* curve;
        engine::AnimationCurve shape;
        std::vector<float> zAfterSteps;  // after 1, 2, ... 5 steps of 0.02 s, then the end
    };
    const std::vector<Case> cases = {
        {"linear", engine::AnimationCurve::Linear(0, 0, 1, 1), {2, 4, 6, 8, 10, 10}},
        {"ease in and out",
         engine::AnimationCurve::EaseInOut(0, 0, 1, 1),
         {1.04f, 3.52f, 6.48f, 8.96f, 10, 10}},
    };
    for (const Case& c : cases) {
        gamekit::PoseGlide glide;
        glide.curve = c.shape;
        glide.Begin(Vector3(0, 0, 0));
        glide.UpdatePosition(Vector3(0, 0, 0), Vector3(0, 0, 10));
        for (std::size_t i = 0; i < c.zAfterSteps.size(); ++i) {
            const auto at = glide.Step(kStep);
            ASSERT_TRUE(at) << c.curve << " step " << i;
            EXPECT_NEAR(at->z, c.zAfterSteps[i], 0.01f) << c.curve << " step " << i;
        }
        EXPECT_FALSE(glide.updatePos) << c.curve;
        EXPECT_FALSE(glide.Step(kStep)) << c.curve << ": no glide, no move";
    }
}

// Pushed in every step, as the game clients push the last report, the figure closes a fifth of the
// gap per step of 0.02 s and never passes the reported position.
TEST(PoseGlideTest, ReportsPushedEveryStepCloseTheGapWithoutOvershoot) {
    gamekit::PoseGlide glide;
    Vector3 figure(0, 0, 0);
    glide.Begin(figure);
    const Vector3 reported(3, 0, 20);
    float lastGap = Vector3::Distance(figure, reported);
    for (int step = 0; step < 60; ++step) {
        glide.UpdatePosition(figure, reported);
        figure = *glide.Step(kStep);
        const float gap = Vector3::Distance(figure, reported);
        EXPECT_NEAR(gap, lastGap * 0.8f, 1e-3f) << "step " << step;
        EXPECT_LE(figure.z, reported.z);
        lastGap = gap;
    }
    EXPECT_LT(lastGap, 0.01f);
}

TEST(PoseGlideTest, AGlideOfNoLengthJumpsToTheReportedPosition) {
    gamekit::PoseGlide glide;
    glide.timeLength = 0;
    glide.UpdatePosition(Vector3(1, 0, 1), Vector3(5, 0, 9));
    const auto at = glide.Step(kStep);
    ASSERT_TRUE(at);
    EXPECT_EQ(*at, Vector3(5, 0, 9));
    EXPECT_FALSE(glide.updatePos);
}

}  // namespace
