/*
 * Drives Animation through simulated frames and reads back the weight, time and enabled state of
 * its clips. Each test builds an object, adds clips, starts one and steps the loop, since clip
 * times and fade weights move only as frames pass. Play and CrossFade choose the current clip,
 * while a clip that is fading out stays enabled until its weight is gone. Wrap mode, speed and the
 * time scale then decide how far a clip gets and whether it still counts as playing.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

// The frame length that StepFrames is expected to use; the time checks below turn frame counts
// into seconds with it.
constexpr float kFrame = 1.0f / 60.0f;

// Gives the tests three looping clips, none of them started. "move" and "fast_move" last 1 s and
// "stand" 2 s, so for "move" the time in seconds equals the normalized time.
Animation& Rider() {
    auto& animation = GameObject::Create("Rider").AddComponent<Animation>();
    animation.AddClip("stand", 2, WrapMode::Loop);
    animation.AddClip("move", 1, WrapMode::Loop);
    animation.AddClip("fast_move", 1, WrapMode::Loop);
    return animation;
}

using AnimationTest = EngineTest;

TEST_F(AnimationTest, CrossFadeBlendsToTheNewClip) {
    Animation& animation = Rider();
    animation.Play("stand");
    StepFrames(6);
    ASSERT_TRUE(animation.CrossFade("move", 0.3f));

    // Right after the call both clips are enabled, but only the target counts as playing.
    // IsPlaying therefore tells which clip is wanted, and enabled() whether a clip still takes
    // part in the blend.
    EXPECT_TRUE(animation.IsPlaying("move"));
    EXPECT_FALSE(animation.IsPlaying("stand"));  // on its way out
    EXPECT_TRUE(animation["stand"]->enabled());

    // 9 frames are 0.15 s of the 0.3 s fade, so both weights stand near 0.5.
    StepFrames(9);  // half way
    EXPECT_NEAR(animation["move"]->weight(), 0.5f, 0.01f);
    EXPECT_NEAR(animation["stand"]->weight(), 0.5f, 0.01f);

    // Now 21 frames, or 0.35 s, have passed since the fade began, which puts it beyond its 0.3 s.
    StepFrames(12);
    EXPECT_FLOAT_EQ(animation["move"]->weight(), 1);
    EXPECT_FALSE(animation["stand"]->enabled());
    EXPECT_EQ(animation["stand"]->time(), 0);  // a stopped clip rewinds
    // The new clip runs from the start of the fade, not from its end, so its time covers all 21
    // frames.
    EXPECT_NEAR(animation["move"]->time(), 21 * kFrame, 1e-4f);
}

TEST_F(AnimationTest, CrossFadeBackToAClipThatIsFadingOut) {
    Animation& animation = Rider();
    animation.Play("stand");
    animation.CrossFade("move", 0.3f);
    // After 0.05 s the first fade is still under way, so "stand" is enabled but no longer the
    // playing clip when it is called back.
    StepFrames(3);
    ASSERT_FALSE(animation.IsPlaying("stand"));
    animation.CrossFade("stand", 0.3f);
    // 30 frames are 0.5 s, enough for the second fade to finish. The first fade must not go on to
    // switch "stand" off.
    StepFrames(30);

    EXPECT_TRUE(animation.IsPlaying("stand"));
    EXPECT_FLOAT_EQ(animation["stand"]->weight(), 1);
    EXPECT_FALSE(animation["move"]->enabled());
}

struct SpeedCase {
    float speed;
    float afterOneSecond;
};

class AnimationSpeed : public EngineTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(AnimationSpeed, EachClipRunsAtItsOwnSpeed) {
    Animation& animation = Rider();
    animation["move"]->SetSpeed(GetParam().speed);
    // The second clip gets a speed of its own after the first. If the clips shared one speed, this
    // call would put it back to 1 and the 0.4, 0.7 and 2.4 cases would fail.
    animation["stand"]->SetSpeed(1);
    animation.Play("move");
    StepSeconds(1.0f);
    EXPECT_NEAR(animation["move"]->time(), GetParam().afterOneSecond, 1e-3f);
    // Normalized time is not wrapped into 0 to 1: at speed 2.4 the looping 1 s clip reads 2.4
    // after one second.
    EXPECT_NEAR(animation["move"]->normalizedTime(), GetParam().afterOneSecond, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, AnimationSpeed,
                         ::testing::Values(SpeedCase{0.4f, 0.4f}, SpeedCase{0.7f, 0.7f}, SpeedCase{1, 1},
                                           SpeedCase{2.4f, 2.4f}));

struct WrapCase {
    const char* name;
    WrapMode clipWrap;
    WrapMode animationWrap;
    bool playingAfterEnd;
    // A clip that goes on past its end keeps counting, so Loop and ClampForever both read 1.5,
    // while a clip that stopped reads 0.
    float timeAfterEnd;  // after 1.5 s of a 1 s clip
};

class AnimationWrap : public EngineTest, public ::testing::WithParamInterface<WrapCase> {};

// The clip's own mode wins unless it is Default, in which case the mode of the Animation applies.
// If that is Default too, the clip ends as with Once.
TEST_P(AnimationWrap, DecidesWhatHappensAtTheEnd) {
    const WrapCase& c = GetParam();
    auto& animation = GameObject::Create("Pet").AddComponent<Animation>();
    animation.SetWrapMode(c.animationWrap);
    animation.AddClip("wave", 1, c.clipWrap);
    animation.Play("wave");
    StepSeconds(1.5f);
    EXPECT_EQ(animation.IsPlaying("wave"), c.playingAfterEnd);
    EXPECT_NEAR(animation["wave"]->time(), c.timeAfterEnd, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, AnimationWrap,
    ::testing::Values(WrapCase{"Once", WrapMode::Once, WrapMode::Once, false, 0},
                      WrapCase{"Loop", WrapMode::Loop, WrapMode::Once, true, 1.5f},
                      WrapCase{"ClampForever", WrapMode::ClampForever, WrapMode::Once, true, 1.5f},
                      WrapCase{"DefaultTakesTheAnimations", WrapMode::Default, WrapMode::Loop, true, 1.5f},
                      WrapCase{"DefaultIsOnce", WrapMode::Default, WrapMode::Default, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationTest, BackwardsFromTheEndStopsAtTheStart) {
    auto& animation = GameObject::Create("Demo").AddComponent<Animation>();
    animation.AddClip("Move_Leg", 2, WrapMode::Once);
    AnimationState& leg = *animation["Move_Leg"];
    // Play keeps the time set beforehand, so the clip starts at 2 s and runs down. It reads 1
    // after the first second, and the next 1.1 s take it past 0, where Once ends it.
    leg.SetTime(leg.length());
    leg.SetSpeed(-1);
    animation.Play("Move_Leg");
    StepSeconds(1.0f);
    EXPECT_NEAR(leg.time(), 1, 1e-3f);
    StepSeconds(1.1f);
    EXPECT_FALSE(animation.IsPlaying("Move_Leg"));
}

TEST_F(AnimationTest, PlayingAgainDoesNotRewind) {
    Animation& animation = Rider();
    animation.Play("move");
    StepSeconds(0.5f);
    // A second Play of the running clip keeps its time, so code may call Play every frame without
    // freezing the clip at its start.
    animation.Play("move");
    StepFrames(1);
    EXPECT_NEAR(animation["move"]->time(), 0.5f + kFrame, 1e-3f);
}

TEST_F(AnimationTest, MissingClipLogsAndChangesNothing) {
    Animation& animation = Rider();
    animation.Play("move");
    // Sets the default clip name, so that the failed SetClip below has a value it must leave in
    // place.
    animation.SetClip("move");

    EXPECT_FALSE(animation.Play("jump"));
    EXPECT_FALSE(animation.CrossFade("jump"));
    animation.SetClip("jump");

    EXPECT_TRUE(animation.IsPlaying("move"));
    EXPECT_EQ(animation.clip(), "move");
    // Indexing an unknown name gives a null pointer, so a caller must check it before use unless
    // the clip is known to exist.
    EXPECT_EQ(animation["jump"], nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "no clip named \"jump\""));
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "Rider"));
}

TEST_F(AnimationTest, StopsAndPausesWithItsOwnerAndTheClock) {
    Animation& animation = Rider();
    animation.Play("move");
    animation.SetEnabled(false);
    StepSeconds(0.5f);
    EXPECT_EQ(animation["move"]->time(), 0);

    // Enabling again needs no new Play for the next check to mean something: the clock is stopped
    // here, so a time of 0 shows that time scale 0 holds clips still.
    animation.SetEnabled(true);
    Time::SetTimeScale(0);
    StepSeconds(0.5f);
    EXPECT_EQ(animation["move"]->time(), 0);

    Time::SetTimeScale(1);
    animation.Stop();
    EXPECT_FALSE(animation.isPlaying());
}

TEST_F(AnimationTest, ReplacingAClipStartsItAfresh) {
    Animation& animation = Rider();
    animation.Play("move");
    StepSeconds(0.5f);
    animation.AddClip("move", 3, WrapMode::Once);
    // Adding a clip under a name in use replaces it, so the count stays at the three clips of
    // Rider. The running state goes with the old clip, and the new one has to be played again.
    EXPECT_EQ(animation.GetClipCount(), 3);
    EXPECT_FLOAT_EQ(animation["move"]->length(), 3);
    EXPECT_FALSE(animation.IsPlaying("move"));
}

}  // namespace
}  // namespace engine::testing
