// The timed effects at the ends of their curves and in ping-pong, stepped in quarter seconds (so
// that the frames land exactly on the ends), and the steady spin, removal and hiding.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "games/common/TimedAlphaEffects.h"
#include "games/common/TimedSimpleEffects.h"
#include "games/common/TimedTransformEffects.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A quarter has an exact binary form, so four frames add up to exactly 1 s without rounding. That
// is what allows the exact float comparisons and the checks of the frame that lands on an end.
constexpr float kFrame = 0.25f;

// Effect builds and starts an effect, Frames steps it and records one value after each frame. The
// duration is left at its default in these tests, and the expected values correspond to 1 s.
class TimedEffectsTest : public engine::testing::EngineTest {
protected:
    // An effect on a new object, wired before it is enabled (as a scene's build wires it).
    template <class T>
    static T& Effect(const std::function<void(T&)>& wire) {
        GameObject& object = GameObject::Create("Effect");
        // The object is inactive while the component is added and wired, so the effect first
        // becomes enabled with its fields set.
        object.SetActive(false);
        T& effect = object.AddComponent<T>();
        wire(effect);
        object.SetActive(true);
        return effect;
    }
    // The value after each frame, as read by `read`.
    template <class Read>
    static std::vector<float> Frames(int count, Read read) {
        std::vector<float> values;
        for (int i = 0; i < count; ++i) {
            // The step comes before the reading, so the first value is the one at 0.25 s and not
            // the starting value.
            Step(kFrame);
            values.push_back(read());
        }
        return values;
    }
};

// Takes the base type, so it serves directly as a wire function and inside the generic lambdas. On
// a straight curve the scale is 1 + 2t, for example 1.5 at 0.25 s.
void ScaleFromOneToThree(gamekit::TimedCurveEffect& effect) {
    effect.from = Vector3(1, 1, 1);
    effect.to = Vector3(3, 3, 3);
}

TEST_F(TimedEffectsTest, OnceReachesToJustPastTheDurationAndSwitchesOff) {
    auto& scale = Effect<gamekit::CommonTimedScale>(ScaleFromOneToThree);
    const auto x = [&] { return scale.transform().localScale().x; };
    // 0.25, 0.5, 0.75 on the way; at exactly 1 s nothing changes; past it `to`.
    EXPECT_EQ(Frames(5, x), (std::vector<float>{1.5f, 2, 2.5f, 2.5f, 3}));
    // It is the fifth frame, at 1.25 s, that sets the end value and switches the effect off. One
    // more frame then changes nothing.
    EXPECT_FALSE(scale.enabled());
    EXPECT_EQ(Frames(1, x), std::vector<float>{3});
}

TEST_F(TimedEffectsTest, PingPongTypesAtTheEndOfACycle) {
    struct Case {
        gamekit::CommonTimedScale::Type type;
        bool enabledAfter;
        std::vector<float> secondCycle;
    };
    // At 0.25 s it is half way out (2), at 0.5 s at the far end (3), at 0.75 s half way back (2).
    // The frame at exactly 1 s leaves 2 standing, and the one at 1.25 s sets the start value 1.
    const std::vector<float> cycle = {2, 3, 2, 2, 1};  // there over half, back over half, at 1 s still
    // PingPong stays enabled but rests, OncePingPong switches itself off, LoopPingPong runs again.
    // The loop's second cycle begins with 2 and not 3, so its time restarts from zero and the 0.25
    // s beyond the end is not carried over.
    const std::vector<Case> cases = {
        {gamekit::CommonTimedScale::PingPong, true, {1, 1, 1, 1, 1}},
        {gamekit::CommonTimedScale::OncePingPong, false, {1, 1, 1, 1, 1}},
        {gamekit::CommonTimedScale::LoopPingPong, true, {2, 3, 2, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto& scale = Effect<gamekit::CommonTimedScale>([&](auto& effect) {
            ScaleFromOneToThree(effect);
            effect.type = c.type;
        });
        const auto x = [&] { return scale.transform().localScale().x; };
        EXPECT_EQ(Frames(5, x), cycle);
        EXPECT_EQ(scale.enabled(), c.enabledAfter);
        EXPECT_EQ(Frames(5, x), c.secondCycle);
        // Removes this case's object, so that effects do not pile up in the scene.
        engine::Destroy(scale.gameObject());
    }
}

TEST_F(TimedEffectsTest, APingPongReplaysWhenEnabledAgain) {
    auto& scale = Effect<gamekit::CommonTimedScale>([](auto& effect) {
        ScaleFromOneToThree(effect);
        effect.type = gamekit::CommonTimedScale::PingPong;
    });
    // Five frames complete the cycle and the sixth is spent at rest.
    StepFrames(6, kFrame);
    EXPECT_FALSE(scale.isChange);
    // The effect is still enabled at this point, so it has to be switched off first for the next
    // call to count as enabling. That sets isChange and starts the way from the beginning.
    scale.SetEnabled(false);
    scale.SetEnabled(true);
    EXPECT_TRUE(scale.isChange);
    EXPECT_EQ(Frames(2, [&] { return scale.transform().localScale().x; }), (std::vector<float>{2, 3}));
}

TEST_F(TimedEffectsTest, TheCurveShapesTheWay) {
    auto& scale = Effect<gamekit::CommonTimedScale>([](auto& effect) {
        ScaleFromOneToThree(effect);
        effect.curve = engine::AnimationCurve({{0, 0}, {0.5f, 1}, {1, 1}});  // there by half time
    });
    // The second frame is at 0.5 s, where this curve has already reached 1 and so gives 3. A
    // straight curve would give 2 there.
    EXPECT_FLOAT_EQ(Frames(2, [&] { return scale.transform().localScale().x; }).back(), 3);
}

TEST_F(TimedEffectsTest, FloatMovesTheLocalPosition) {
    auto& once = Effect<gamekit::CommonTimedFloat>([](auto& effect) {
        effect.from = Vector3(0, -100, 0);
        effect.to = Vector3(0, 100, 0);
    });
    const auto y = [&] { return once.transform().localPosition().y; };
    // The way is 200 long, so a quarter second moves it by 50: -100 + 50 = -50. The fourth value
    // repeats the third because nothing is written at exactly 1 s.
    EXPECT_EQ(Frames(5, y), (std::vector<float>{-50, 0, 50, 50, 100}));
    EXPECT_FALSE(once.enabled());
}

TEST_F(TimedEffectsTest, AnOffsetEndIsCountedFromTheStart) {
    auto& once = Effect<gamekit::CommonTimedFloat>([](auto& effect) {
        effect.from = Vector3(0, 10, 0);
        effect.to = Vector3(0, 100, 0);
        // With the offset the end is 10 + 100 = 110, and the first frame gives 10 + 25 = 35.
        // Without it the end would be 100.
        effect.toIsOffset = true;
    });
    const auto y = [&] { return once.transform().localPosition().y; };
    EXPECT_EQ(Frames(5, y), (std::vector<float>{35, 60, 85, 85, 110}));
    EXPECT_FALSE(once.enabled());
}

TEST_F(TimedEffectsTest, FloatPingPongRunsOnlyWhileChangeIsSetAndLoopsOnlyWhenAsked) {
    struct Case {
        bool isChange;
        bool isLoop;
        std::vector<float> frames;  // two cycles
        bool enabledAfter;
    };
    // Without isChange the position is never written and the effect stays enabled. With it alone,
    // one cycle runs and the effect switches off. With isLoop as well, the sixth frame is the
    // first of a new cycle and gives 50 again.
    const std::vector<Case> cases = {
        {false, false, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7}, true},
        {true, false, {50, 100, 50, 50, 0, 0, 0, 0, 0, 0}, false},
        {true, true, {50, 100, 50, 50, 0, 50, 100, 50, 50, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.isChange) + std::to_string(c.isLoop));
        auto& pingPong = Effect<gamekit::CommonTimedFloat>([&](auto& effect) {
            effect.type = gamekit::CommonTimedFloat::PingPong;
            effect.to = Vector3(100, 0, 0);
            effect.isChange = c.isChange;
            effect.isLoop = c.isLoop;
            // 7 is not a value of the cycle, so a single write by the effect would show in the
            // first row.
            effect.transform().SetLocalPosition(Vector3(7, 0, 0));
        });
        EXPECT_EQ(Frames(10, [&] { return pingPong.transform().localPosition().x; }), c.frames);
        EXPECT_EQ(pingPong.enabled(), c.enabledAfter);
        engine::Destroy(pingPong.gameObject());
    }
}

TEST_F(TimedEffectsTest, RotateEndsAtItsAngles) {
    auto& rotate = Effect<gamekit::CRTimedRotate>([](auto& effect) { effect.to = Vector3(0, 0, 80); });
    const auto z = [&] { return rotate.transform().localEulerAngles().z; };
    const std::vector<float> frames = Frames(5, z);
    // A quarter of 80 is 20. Rotations are compared with a tolerance, since the angles are
    // computed back from the stored rotation.
    EXPECT_NEAR(frames[0], 20, 1e-3f);
    EXPECT_NEAR(frames[4], 80, 1e-3f);
    EXPECT_FALSE(rotate.enabled());
}

TEST_F(TimedEffectsTest, AlphaPulsesForEverWithTheBlendClamped) {
    auto& alpha = Effect<gamekit::CommonTimedAlpha>([](auto& effect) {
        // The sprite is added while the object is still inactive, so the effect finds it as its
        // pic when it starts. The word template is needed because the effect's type depends on the
        // lambda's parameter.
        effect.gameObject().template AddComponent<engine::UISprite>();
        effect.color = engine::Color(0.2f, 0.4f, 0.6f, 1);
        effect.curve = engine::AnimationCurve::Linear(0, 0, 1, 2);  // overshoots: clamped
    });
    ASSERT_TRUE(alpha.pic);
    const auto a = [&] { return alpha.pic->color().a; };
    // Down to 0 by a quarter (the curve's 1 of 2 already), back up to 1 by three quarters, and so on.
    EXPECT_EQ(Frames(10, a), (std::vector<float>{0, 0, 1, 1, 1, 0, 0, 1, 1, 1}));
    EXPECT_TRUE(alpha.enabled());
    // The sprite was given no colour of its own here, so this blue comes from the effect's colour,
    // of which the alpha alone is pulsed.
    EXPECT_FLOAT_EQ(alpha.pic->color().b, 0.6f);
}

TEST_F(TimedEffectsTest, FloatToAlphaMovesThenFadesThenSwitchesOff) {
    auto& effect = Effect<gamekit::CRTimedFloatToAlpha>([](auto& e) {
        e.gameObject().template AddComponent<engine::UILabel>();
        e.toPos = Vector3(0, 40, 0);
        e.durationAlpha = 0.5f;
    });
    ASSERT_TRUE(effect.label);
    const auto y = [&] { return effect.transform().localPosition().y; };
    EXPECT_EQ(Frames(4, y), (std::vector<float>{10, 20, 30, 40}));  // 1 s is still the way
    EXPECT_TRUE(effect.changePos);
    Step(kFrame);  // past the way: at its end, and the fade starts in the same frame
    EXPECT_FLOAT_EQ(y(), 40);
    EXPECT_TRUE(effect.changeAlpha);
    EXPECT_FLOAT_EQ(effect.label->color().a, 1);
    // A quarter second of a fade lasting 0.5 s leaves half the alpha.
    Step(kFrame);
    EXPECT_FLOAT_EQ(effect.label->color().a, 0.5f);
    // The first of these frames lands on the fade's end, the second goes past it and switches the
    // effect off.
    StepFrames(2, kFrame);
    EXPECT_FALSE(effect.enabled());
    // This is the effect's own field, back at 1 for another run, and not the label's alpha.
    EXPECT_FLOAT_EQ(effect.alpha, 1);
}

TEST_F(TimedEffectsTest, TheSpinTheRemovalAndTheHiding) {
    GameObject& wheel = GameObject::Create("Wheel");
    // The value is in degrees per second, so two quarter seconds turn it by 45.
    wheel.AddComponent<gamekit::CommonTimedRotate>().y = 90;
    // At exactly 0.5 s the object is still there. It goes in the next frame, at 0.75 s.
    GameObject::Create("Spark").AddComponent<gamekit::CommonTimedDestroy>().length = 0.5f;
    GameObject& hint = GameObject::Create("Hint");
    hint.AddComponent<gamekit::CommonTimedInactive>();

    StepFrames(2, kFrame);
    EXPECT_NEAR(wheel.transform().eulerAngles().y, 45, 1e-3f);
    EXPECT_NE(GameObject::Find("Spark"), nullptr);
    Step(kFrame);
    EXPECT_EQ(GameObject::Find("Spark"), nullptr);
    // With the three frames above this makes twelve, exactly 3 s, at which the hint still shows.
    // The thirteenth hides it.
    StepFrames(9, kFrame);  // 3 s
    EXPECT_TRUE(hint.activeSelf());
    Step(kFrame);
    EXPECT_FALSE(hint.activeSelf());

    hint.SetActive(true);  // enabled again: a new wait
    // Twelve frames again reach 3 s without hiding. Had the old time run on, the hint would have
    // gone in the first of them.
    StepFrames(12, kFrame);
    EXPECT_TRUE(hint.activeSelf());
}

}  // namespace
