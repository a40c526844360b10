/*
 * Checks playback of AudioSource by stepping simulated time and reading isPlaying and time. Clips
 * come from a table of names and lengths, and a source needs a clip, an active object and an
 * enabled component before Play has an effect. Activation can start a source by itself, so most
 * tests turn that off and call Play. The clip table and the listener's volume are global state
 * that Loop::Reset clears.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

// Returns a silent source that starts only through Play. Play-on-activation is turned off before
// the clip is set, so that no later activation starts it.
AudioSource& Source(const std::string& clipName, float length, bool loop = false) {
    auto& source = GameObject::Create("Sound").AddComponent<AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetClip(AudioClip::Register(clipName, length));
    source.SetLoop(loop);
    return source;
}

using AudioTest = EngineTest;

TEST_F(AudioTest, TimeAdvancesWithTheClock) {
    AudioSource& source = Source("BGM", 10);
    source.Play();
    StepSeconds(1.0f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 1, 1e-3f);

    Time::SetTimeScale(0);  // sound runs on real time
    StepSeconds(1.0f);
    EXPECT_NEAR(source.time(), 2, 1e-3f);
}

struct EndCase {
    const char* name;
    bool loop;
    bool playingAfter;
    // The time of a looping clip wraps at its length: 3 s into a 2 s clip reads 1. Without the
    // loop the source has stopped and reads 0.
    float timeAfter;  // after 3 s of a 2 s clip
};

class AudioEnd : public EngineTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(AudioEnd, AtTheEndOfTheClip) {
    AudioSource& source = Source("Hit", 2, GetParam().loop);
    source.Play();
    StepSeconds(3.0f);
    EXPECT_EQ(source.isPlaying(), GetParam().playingAfter);
    EXPECT_NEAR(source.time(), GetParam().timeAfter, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Ends, AudioEnd,
                         ::testing::Values(EndCase{"OnceStopsAndRewinds", false, false, 0},
                                           EndCase{"LoopGoesRound", true, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioTest, PauseHoldsPlayResumesStopRewinds) {
    AudioSource& source = Source("BGM", 60);
    source.Play();
    StepSeconds(1.0f);
    source.Pause();
    StepSeconds(1.0f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_NEAR(source.time(), 1, 1e-3f);

    // Play after Pause continues from 1 s, so half a second later the time is 1.5 s. Only the
    // paused state makes Play resume.
    source.Play();
    StepSeconds(0.5f);
    EXPECT_NEAR(source.time(), 1.5f, 1e-3f);

    source.Play();  // while playing: from the start
    EXPECT_EQ(source.time(), 0);
    StepSeconds(0.5f);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
}

TEST_F(AudioTest, PlaysOnActivationOnly) {
    GameObject& voice = GameObject::Create("Voice");
    // The object is switched off before the source is added, so the clip is in place when the
    // first activation comes.
    voice.SetActive(false);
    auto& source = voice.AddComponent<AudioSource>();
    source.SetClip(AudioClip::Register("start", 3));
    EXPECT_FALSE(source.isPlaying());

    voice.SetActive(true);
    EXPECT_TRUE(source.isPlaying());
    StepSeconds(1.0f);
    // Only a change from inactive to active starts playback. Had this call counted as one, the
    // time would be back at 0 instead of 1 s.
    voice.SetActive(true);  // already active: goes on
    EXPECT_NEAR(source.time(), 1, 1e-3f);

    voice.SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    // Deactivation stopped the source rather than pausing it, so the new activation starts from 0.
    voice.SetActive(true);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);

    // 3.5 s is longer than the 3 s clip, and sources do not loop unless told to.
    StepSeconds(3.5f);
    EXPECT_FALSE(source.isPlaying());  // played once
}

TEST_F(AudioTest, QuietSourcesStayQuiet) {
    auto& silent = GameObject::Create("Silent").AddComponent<AudioSource>();
    silent.Play();  // no clip
    EXPECT_FALSE(silent.isPlaying());

    AudioSource& held = Source("held", 3);
    // Switching the object off and on makes an activation, which would start the source if Source
    // had not turned that off.
    held.gameObject().SetActive(false);
    held.gameObject().SetActive(true);
    EXPECT_FALSE(held.isPlaying());  // not set to play on activation
}

TEST_F(AudioTest, PlayOnAnInactiveOrDisabledSourceDoesNothing) {
    AudioSource& hidden = Source("hidden", 3);
    hidden.gameObject().SetActive(false);
    hidden.Play();
    EXPECT_FALSE(hidden.isPlaying());
    // Activation must not carry out the earlier Play later on; the caller has to call Play again
    // once the object is active.
    hidden.gameObject().SetActive(true);
    EXPECT_FALSE(hidden.isPlaying());  // the refused play is not remembered

    AudioSource& disabled = Source("disabled", 3);
    disabled.SetEnabled(false);
    disabled.Play();
    EXPECT_FALSE(disabled.isPlaying());
    disabled.SetEnabled(true);
    disabled.Play();
    EXPECT_TRUE(disabled.isPlaying());
}

TEST_F(AudioTest, VolumesAreClamped) {
    AudioSource& source = Source("qiangdaohongbao", 1);
    // Volume is a fraction from 0 to 1, so 100 becomes 1 and does not mean percent.
    source.SetVolume(100);
    EXPECT_EQ(source.volume(), 1);
    source.SetVolume(-1);
    EXPECT_EQ(source.volume(), 0);

    AudioListener::SetVolume(0.25f);
    EXPECT_EQ(AudioListener::volume(), 0.25f);
    AudioListener::SetVolume(3);
    EXPECT_EQ(AudioListener::volume(), 1);
}

TEST_F(AudioTest, ClipTable) {
    // A length of 0 or NaN is refused with a null result, and callers have to expect that from
    // Register.
    EXPECT_EQ(AudioClip::Register("broken", 0), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "broken"));
    EXPECT_EQ(AudioClip::Register("nan", NAN), nullptr);

    AudioClip::Register("win", 2);
    // Registering a name again replaces the entry, so Find gives the length 3, not 2.
    AudioClip::Register("win", 3);
    ASSERT_NE(AudioClip::Find("win"), nullptr);
    EXPECT_EQ(AudioClip::Find("win")->length(), 3);
    EXPECT_EQ(AudioClip::Find("lose"), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "lose"));

    AudioListener::SetVolume(0.5f);
    // The reset empties the clip table and puts the listener's volume back to 1, so neither leaks
    // into what runs next.
    Loop::Reset();
    EXPECT_EQ(AudioClip::Find("win"), nullptr);
    EXPECT_EQ(AudioListener::volume(), 1);
}

TEST_F(AudioTest, NewClipStopsTheSource) {
    AudioSource& source = Source("a", 5);
    source.Play();
    StepSeconds(1.0f);
    // The new clip has the same length as the old one, so it is the change of clip that stops and
    // rewinds the source. It does not start by itself.
    source.SetClip(AudioClip::Register("b", 5));
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
}

}  // namespace
}  // namespace engine::testing
