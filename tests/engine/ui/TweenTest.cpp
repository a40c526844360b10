/*
 * Drives real tweens on a single target object through frames of chosen length and checks where
 * the object stands after each of them. Each test starts a tween with a static Begin, lets the
 * loop advance it, then reads the transform or sprite it writes to. Completion is observed through
 * a receiver on the same object, whose recorded calls show whether and how often the finish list
 * ran. Begin takes the object's present value as its start, so cases that share the target put
 * that value back first.
 */
#include "engine/ui/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/UISprite.h"
#include "tests/engine/ui/UITestSupport.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using uitest::Receiver;

class TweenTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        target = &GameObject::Create("Target");
        sprite = &target->AddComponent<UISprite>();
        receiver = &target->AddComponent<Receiver>();
    }
    GameObject* target = nullptr;
    UISprite* sprite = nullptr;
    Receiver* receiver = nullptr;
};

// The end must fall in the first frame whose summed time reaches the duration. For 0.3 s in frames
// of 0.25 s, frame one stands at about 83 and frame two overshoots to 0.5 s, yet the position is
// exactly 100.
TEST_F(TweenTest, FinishesInTheFrameItReachesItsEndAndRunsTheListOnce) {
    struct Case {
        float duration;
        float frame;
        // Smallest number of frames whose sum is at least the duration.
        int framesToEnd;
    };
    // Binary-exact frame lengths, so the boundary frame is known exactly.
    const std::vector<Case> cases = {{0.5f, 0.25f, 2}, {1.f, 0.125f, 8}, {0.3f, 0.25f, 2}, {0.25f, 1.f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.duration) + " s in frames of " + std::to_string(c.frame));
        target->transform().SetLocalPosition(Vector3::zero());
        receiver->calls.clear();
        TweenPosition& tween = TweenPosition::Begin(*target, c.duration, Vector3(100, 0, 0));
        // Begin keeps one tween of a kind per object, so the list could still hold the entry of
        // the previous case. Clearing it makes the count of one depend on this case alone.
        tween.onFinished().Clear();
        tween.onFinished().Add(*receiver, "Handle");
        // Stops one frame short of the end. With a single frame to go the loop body does not run,
        // and the checks below look at the tween straight after Begin.
        for (int i = 1; i < c.framesToEnd; ++i) Step(c.frame);
        EXPECT_TRUE(tween.enabled());
        EXPECT_LT(target->transform().localPosition().x, 100.f);
        EXPECT_TRUE(receiver->calls.empty());
        Step(c.frame);
        EXPECT_FALSE(tween.enabled());
        EXPECT_EQ(target->transform().localPosition(), Vector3(100, 0, 0));
        EXPECT_EQ(receiver->calls.size(), 1u);
        // Further frames prove that a finished tween does not run its list again.
        StepFrames(3, c.frame);
        EXPECT_EQ(receiver->calls.size(), 1u);
    }
}

TEST_F(TweenTest, StartingTheSameKindAgainReplacesTheRunningTween) {
    sprite->SetColor(Color::white());
    TweenColor::Begin(*target, 1.f, Color::black());
    StepFrames(2, 0.25f);  // half way: grey
    EXPECT_NEAR(sprite->color().r, 0.5f, 1e-5f);
    TweenColor& second = TweenColor::Begin(*target, 0.5f, Color::red());
    EXPECT_EQ(target->GetComponents<TweenColor>().size(), 1u);
    EXPECT_EQ(second.from, Color(0.5f, 0.5f, 0.5f, 1.f));  // carries on from where the first one was
    Step(0.25f);
    // Half of the second tween's 0.5 s: red goes from 0.5 to 0.75, green and blue from 0.5 to
    // 0.25.
    EXPECT_EQ(sprite->color(), Color(0.75f, 0.25f, 0.25f, 1.f));
    Step(0.25f);
    EXPECT_EQ(sprite->color(), Color::red());
    // Another kind runs beside it.
    TweenScale::Begin(*target, 0.5f, Vector3(2, 2, 2));
    // Asking for the base type counts both kinds. The colour tween has reached its end but stays
    // on the object as a component, hence two.
    EXPECT_EQ(target->GetComponents<UITweener>().size(), 2u);
}

TEST_F(TweenTest, ReverseRunsBackToTheStart) {
    TweenAlpha& tween = TweenAlpha::Begin(*target, 0.5f, 0.f);
    StepFrames(2, 0.25f);
    EXPECT_EQ(sprite->alpha(), 0.f);
    // Added only after the forward run has ended, so the one call counted below comes from the
    // reverse run.
    tween.onFinished().Add(*receiver, "Handle");
    tween.PlayReverse();
    Step(0.25f);
    EXPECT_EQ(sprite->alpha(), 0.5f);
    Step(0.25f);
    EXPECT_EQ(sprite->alpha(), 1.f);
    EXPECT_FALSE(tween.enabled());
    EXPECT_EQ(receiver->calls.size(), 1u);
}

// Frame time beyond the delay is not lost. After two frames 0.5 s have passed, 0.375 s of them
// delay, which leaves 0.125 s of a one-second way of 80: 10.
TEST_F(TweenTest, DelayHoldsTheStartAndItsRemainderCounts) {
    TweenPosition& tween = TweenPosition::Begin(*target, 1.f, Vector3(0, 80, 0));
    tween.SetDelay(0.375f);
    tween.ResetToBeginning();
    tween.PlayForward();
    Step(0.25f);
    EXPECT_EQ(target->transform().localPosition().y, 0.f);
    Step(0.25f);  // an eighth of a second of delay left, then an eighth of movement
    EXPECT_EQ(target->transform().localPosition().y, 10.f);
    EXPECT_TRUE(tween.enabled());
}

// Begin itself writes the end value here, as no frame is stepped before the first checks. The
// second Begin starts with the receiver listed, and two frames follow to catch a late call.
TEST_F(TweenTest, NoDurationLandsAtOnceWithoutRunningTheList) {
    TweenScale& tween = TweenScale::Begin(*target, 0.f, Vector3(3, 3, 3));
    EXPECT_EQ(target->transform().localScale(), Vector3(3, 3, 3));
    EXPECT_FALSE(tween.enabled());
    tween.onFinished().Add(*receiver, "Handle");
    TweenScale::Begin(*target, 0.f, Vector3(1, 1, 1));
    StepFrames(2);
    EXPECT_TRUE(receiver->calls.empty());
}

TEST_F(TweenTest, RepeatingStylesNeverFinish) {
    struct Case {
        UITweener::Style style;
        int quarterFrames;
        float x;
    };
    // Time is counted in quarters of the one-second run. Eight quarters are two whole runs, there
    // and back, so PingPong stands at 0 again.
    const std::vector<Case> cases = {
        {UITweener::Style::Loop, 5, 25.f},      // 1.25 runs: a quarter into the second
        {UITweener::Style::PingPong, 5, 75.f},  // back a quarter from the end
        {UITweener::Style::PingPong, 8, 0.f},
    };
    for (const Case& c : cases) {
        TweenPosition& tween = TweenPosition::Begin(*target, 1.f, Vector3(100, 0, 0));
        // Begin would start from where the previous case left the object, such as 25 after the
        // Loop case, and shift the expected positions.
        tween.from = Vector3::zero();
        tween.SetStyle(c.style);
        StepFrames(c.quarterFrames, 0.25f);
        EXPECT_NEAR(target->transform().localPosition().x, c.x, 1e-4f);
        EXPECT_TRUE(tween.enabled());
    }
}

TEST_F(TweenTest, EasingShapesTheWayButNotTheEnds) {
    struct Case {
        UITweener::Method method;
        float quarter;  // value a quarter of the way
    };
    // At t = 0.25 EaseInOut gives 3t² - 2t³ = 0.15625, EaseIn gives 1 - cos(22.5°) = 0.0761 and
    // EaseOut gives sin(22.5°) = 0.3827, each times 100.
    const std::vector<Case> cases = {{UITweener::Method::Linear, 25.f},
                                     {UITweener::Method::EaseInOut, 15.625f},
                                     {UITweener::Method::EaseIn, 7.612047f},
                                     {UITweener::Method::EaseOut, 38.268343f}};
    for (const Case& c : cases) {
        target->transform().SetLocalPosition(Vector3::zero());
        TweenPosition& tween = TweenPosition::Begin(*target, 1.f, Vector3(100, 0, 0));
        tween.SetMethod(c.method);
        Step(0.25f);
        EXPECT_NEAR(target->transform().localPosition().x, c.quarter, 1e-3f);
        StepFrames(3, 0.25f);
        EXPECT_EQ(target->transform().localPosition().x, 100.f);
    }
}

TEST_F(TweenTest, GameTimeTweenStopsWithTheTimeScale) {
    TweenPosition& tween = TweenPosition::Begin(*target, 1.f, Vector3(100, 0, 0));
    tween.SetIgnoreTimeScale(false);
    Time::SetTimeScale(0.f);
    // A whole second of frames passes at scale zero. The 25 expected afterwards is one quarter
    // only, so the halted time is not caught up.
    StepFrames(4, 0.25f);
    EXPECT_EQ(target->transform().localPosition().x, 0.f);
    Time::SetTimeScale(1.f);
    Step(0.25f);
    EXPECT_EQ(target->transform().localPosition().x, 25.f);
}

}  // namespace
}  // namespace engine
