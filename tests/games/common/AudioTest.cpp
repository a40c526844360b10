// The music playlist with its buttons and the named sound pool with its policies, in a game scene
// stepped frame by frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIBoxCollider.h"
#include "games/common/CommonAudioButtons.h"
#include "games/common/CommonAudioControl.h"
#include "games/common/CommonGlobal.h"
#include "games/common/GameAudioBase.h"
#include "games/common/KitScenes.h"
#include "tests/games/common/KitTest.h"

namespace {

using engine::GameObject;
using gamekit::CommonAudioControl;
using gamekit::CommonGlobal;

// A playlist of three tracks of 60, 90 and 30 s, each on its own object that the playlist starts
// by activating it, and the four music buttons.
class PlaylistTest : public KitTest {
protected:
    // The flags in CommonGlobal are static, so InitData clears them before the scene starts;
    // otherwise a pause left set by another test would silence the playlist here.
    void SetUp() override {
        KitTest::SetUp();
        CommonGlobal::InitData();
        StartScene([](engine::Transform& ui) {
            GameObject& music = GameObject::Create("Music", &ui);
            auto& playlist = music.AddComponent<CommonAudioControl>();
            const float lengths[] = {60, 90, 30};
            for (int i = 0; i < 3; ++i) {
                GameObject& track = GameObject::Create("Track" + std::to_string(i), &music.transform());
                // Deactivated before it gets its source, so that a track sounds only once the
                // playlist activates it.
                track.SetActive(false);
                auto& source = track.AddComponent<engine::AudioSource>();
                source.SetClip(engine::AudioClip::Register("bgm" + std::to_string(i), lengths[i]));
                // A looping source never ends by itself, so each change of track has to come from
                // the playlist's own count of the lengths.
                source.SetLoop(true);
                // The order of insertion gives a track its index, which audioIndex and Playing()
                // refer to.
                playlist.bgm.emplace_back(&source);
            }
            // All four buttons exist before their components are added, because Off and On each
            // need a pointer to the other.
            for (const char* name : {"Last", "Next", "Off", "On"}) {
                GameObject& button = GameObject::Create(name, &ui);
                button.AddComponent<engine::UIBoxCollider>();
            }
            At("Last").AddComponent<gamekit::CommonButtonAudioLast>();
            At("Next").AddComponent<gamekit::CommonButtonAudioNext>();
            // The names tell the state shown, not the action: a click on On switches the music off
            // and brings up Off, and the reverse.
            At("Off").AddComponent<gamekit::CommonButtonAudioOff>().on = &At("On");
            At("On").AddComponent<gamekit::CommonButtonAudioOn>().off = &At("Off");
            // Only On shows at first, to match isPlay, which is true when the scene starts.
            At("Off").SetActive(false);
        });
    }
    static CommonAudioControl& playlist() { return *CommonAudioControl::instance.get(); }
    // The tracks that are playing, by index.
    static std::vector<int> Playing() {
        // Asks the sources themselves rather than audioIndex, since the two differ between a
        // button press and the next frame.
        std::vector<int> playing;
        for (int i = 0; i < 3; ++i)
            if (playlist().bgm[static_cast<std::size_t>(i)]->isPlaying())
                playing.push_back(i);
        return playing;
    }
    static engine::AudioSource& Track(int i) { return *playlist().bgm[static_cast<std::size_t>(i)]; }
    // Steps whole seconds in quarter-second frames, checking that never two tracks play.
    static void Play(float seconds) {
        // A quarter is exact in binary, so t gathers no rounding error: Play(59.5f) makes 238
        // steps. A length between two frames is rounded up to the next one.
        for (float t = 0; t < seconds; t += 0.25f) {
            Step(0.25f);
            // A failure here ends only Play(); the calling test goes on.
            ASSERT_LE(Playing().size(), 1u);
        }
    }
};

// The tracks change at 60, 150 and 180 s, where the list wraps to the first track. The stops lie
// half a second to either side of these times, with 239.5 s just before the second round's first
// change.
TEST_F(PlaylistTest, TracksPlayForTheirLengthsAndWrapAround) {
    ASSERT_NE(CommonAudioControl::instance.get(), nullptr);
    EXPECT_EQ(playlist().bgmLength, (std::vector<float>{60, 90, 30}));
    EXPECT_TRUE(playlist().isPlay);
    struct Stop {
        float after;  // seconds since the scene started
        int track;
    };
    float played = 0;
    for (const Stop& stop : std::vector<Stop>{
             {59.5f, 0}, {60.5f, 1}, {149.5f, 1}, {150.5f, 2}, {179.5f, 2}, {180.5f, 0}, {239.5f, 0}}) {
        // The stops are absolute times, so only the difference is played: from 59.5 to 60.5 s that
        // is 1 s, or four frames.
        Play(stop.after - played);
        played = stop.after;
        EXPECT_EQ(Playing(), std::vector<int>{stop.track}) << stop.after;
        EXPECT_EQ(playlist().audioIndex, stop.track);
    }
}

// A click moves audioIndex at once, while the sound follows in the next frame. Last on track 0
// wraps to 2, and Next on track 2 wraps to 0.
TEST_F(PlaylistTest, TrackButtonsWrapAndTakeEffectInTheNextFrame) {
    ASSERT_TRUE(Click("Last"));
    EXPECT_EQ(playlist().audioIndex, 2);
    EXPECT_EQ(Playing(), std::vector<int>{0});
    Step(0.25f);
    EXPECT_EQ(Playing(), std::vector<int>{2});
    // The playlist's count restarts at zero in the frame that switches, while the new track's own
    // time already includes that frame.
    EXPECT_EQ(playlist().curLength, 0);
    EXPECT_FLOAT_EQ(Track(2).time(), 0.25f);

    ASSERT_TRUE(Click("Next"));
    Step(0.25f);
    EXPECT_EQ(Playing(), std::vector<int>{0});
    // After the switch audioLastIndex has caught up with the chosen track.
    EXPECT_EQ(playlist().audioLastIndex, 0);
}

// The press must not be taken for the end of the chosen track: the second track has played 40 s,
// longer than the third one lasts.
TEST_F(PlaylistTest, ATrackButtonPressedLateInATrackPlaysOneTrack) {
    // 60 s of the first track and 40 s of the second.
    Play(100);
    ASSERT_EQ(Playing(), std::vector<int>{1});
    ASSERT_TRUE(Click("Next"));
    Step(0.25f);
    EXPECT_EQ(Playing(), std::vector<int>{2});
    EXPECT_EQ(playlist().curLength, 0);
    // The third track's 30 s and one frame more, which brings the wrap to the first track.
    Play(30.25f);
    EXPECT_EQ(Playing(), std::vector<int>{0});
}

// The 5 s of pause must count neither in the track's time nor in curLength, or the playlist would
// move on before the track has been heard in full.
TEST_F(PlaylistTest, ThePausedRunPausesTheTrackWhichResumesWhereItPaused) {
    Play(10);
    CommonGlobal::pause = true;
    Play(5);
    EXPECT_TRUE(Playing().empty());
    // The tolerance is a little over one quarter-second frame, as the pause and the resume may
    // each take effect a frame later.
    EXPECT_NEAR(Track(0).time(), 10, 0.3f);
    // Read while paused, so that the later comparison covers just the 5 s played after the resume.
    const float length = playlist().curLength;
    CommonGlobal::pause = false;
    Play(5);
    EXPECT_EQ(Playing(), std::vector<int>{0});
    EXPECT_NEAR(Track(0).time(), 15, 0.3f);
    EXPECT_NEAR(playlist().curLength, length + 5, 0.3f);
}

// isPlay holds the player's choice and CommonGlobal::pause the state of the run. Ending a pause
// must not turn the music on against that choice.
TEST_F(PlaylistTest, MusicSwitchedOffStaysOffWhenTheRunResumes) {
    Play(10);
    ASSERT_TRUE(Click("On"));
    EXPECT_FALSE(playlist().isPlay);
    EXPECT_FALSE(Shown("On"));
    EXPECT_TRUE(Shown("Off"));
    Play(5);
    EXPECT_TRUE(Playing().empty());
    // Holds both when the click is refused and when it lands without moving the index.
    EXPECT_FALSE(Click("Next") && playlist().audioIndex != 0);  // the track buttons do nothing

    CommonGlobal::pause = true;
    Play(2);
    CommonGlobal::pause = false;
    Play(2);
    EXPECT_TRUE(Playing().empty());
    EXPECT_FALSE(playlist().isPlay);

    ASSERT_TRUE(Click("Off"));
    EXPECT_TRUE(playlist().isPlay);
    EXPECT_TRUE(Shown("On"));
    EXPECT_FALSE(Shown("Off"));
    Play(1);
    EXPECT_EQ(Playing(), std::vector<int>{0});
    EXPECT_NEAR(Track(0).time(), 11, 0.3f);  // on from where it was switched off
}

// The named pool under a game scene, with the kit's sound template.
class SoundPoolTest : public KitTest {
protected:
    // Each call builds the scene and its pool anew, so use the reference from the latest call. The
    // default argument gives the pool its default policy.
    gamekit::GameAudioBase& Pool(const gamekit::GameAudioBase::Policy& policy = {}) {
        StartScene([policy](engine::Transform& ui) {
            auto& pool = GameObject::Create("Sounds", &ui).AddComponent<gamekit::GameAudioBase>();
            pool.audioTemplate = gamekit::KitTemplates::audioSource;
            pool.bgmClip = engine::AudioClip::Register("bgm", 120);
            pool.overClip = engine::AudioClip::Register("over", 2);
            pool.resultClip = engine::AudioClip::Register("result", 60);
            pool.policy = policy;
        });
        return *At("Sounds").GetComponent<gamekit::GameAudioBase>();
    }
    // The names come in child order. A destroyed object can remain a child until the frame ends,
    // so those already marked for destruction are left out.
    static std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (engine::Transform* child : At("Sounds").transform().children())
            if (!child->gameObject().destroyRequested())
                names.push_back(child->gameObject().name());
        return names;
    }
    // Needs a sound of that name under the pool, because the component is dereferenced unchecked.
    static engine::AudioSource& Source(const std::string& name) {
        return *At("Sounds/" + name).GetComponent<engine::AudioSource>();
    }
};

// A kept name stands in audiolist, and a second PlayBGM finds it there and adds no object. StopBGM
// removes the name, so the music can start again; the result music is kept under a name of its
// own, which makes two entries.
TEST_F(SoundPoolTest, KeptNamesPlayOnceUntilStopped) {
    gamekit::GameAudioBase& pool = Pool();
    pool.PlayBGM(0.6f);
    pool.PlayBGM(0.6f);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"BGM"});
    EXPECT_TRUE(Source("BGM").isPlaying());
    EXPECT_TRUE(Source("BGM").loop());
    EXPECT_FLOAT_EQ(Source("BGM").volume(), 0.6f);
    EXPECT_EQ(Source("BGM").clip()->name(), "bgm");

    pool.StopBGM();
    Step();
    EXPECT_TRUE(Sounds().empty());
    EXPECT_TRUE(pool.audiolist.empty());
    pool.PlayBGM(1);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"BGM"});

    pool.PlayResultBGM(1);
    EXPECT_EQ(pool.audiolist.size(), 2u);
}

// A null clip creates no object, and PlayAudioSave does not keep the name for it either, so
// audiolist stays empty.
TEST_F(SoundPoolTest, OneShotsGoAfterTheirClipAndMissingClipsPlayNothing) {
    gamekit::GameAudioBase& pool = Pool();
    pool.PlayGameOver(1);
    pool.PlayAudio("Hit", pool.overClip, 1, false);
    pool.PlayAudio("Nothing", nullptr, 1, false);
    pool.PlayAudioSave("Nothing", nullptr, 1, false);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Over", "Hit"}));
    EXPECT_TRUE(pool.audiolist.empty());
    // Just past the 2 s of the clip that both sounds use.
    StepSeconds(2.1f);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Hit"});  // kept, silent, until StopAllAudio
    EXPECT_FALSE(Source("Hit").isPlaying());
}

// The last argument is the spatial blend: 1 for a sound heard from its position, 0 for a flat one.
// Both objects remove themselves after the clip.
TEST_F(SoundPoolTest, APlacedOneShotIsHeardFromItsPlaceAndGoesAfterItsClip) {
    gamekit::GameAudioBase& pool = Pool();
    pool.PlayAudioAt("Bang", pool.overClip, 1, {4, 5, 6}, 1);
    pool.PlayAudioAt("Flat", pool.overClip, 1, {}, 0);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Bang", "Flat"}));
    EXPECT_EQ(Source("Bang").spatialBlend(), 1);
    EXPECT_EQ(Source("Bang").transform().position(), engine::Vector3(4, 5, 6));
    EXPECT_EQ(Source("Flat").spatialBlend(), 0);
    EXPECT_TRUE(Source("Bang").isPlaying());
    StepSeconds(2.1f);
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(SoundPoolTest, ThePolicies) {
    struct Case {
        const char* name;
        gamekit::GameAudioBase::Policy policy;
        bool replayed;          // a kept name played again restarts its sound
        bool keptAfterStopAll;  // StopAllAudio keeps the names (and refuses them)
        bool stopsWhenOff;
    };
    // The default policy is not the same as all false: with the default, StopAllAudio forgets the
    // names, with all false it keeps them.
    const std::vector<Case> cases = {
        {"the kit's pool", {}, false, false, false},
        {"bumper boats", {true, true, true}, true, false, true},
        {"races", {false, false, false}, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gamekit::GameAudioBase& pool = Pool(c.policy);
        pool.PlayAudioSave("GameBGM", pool.bgmClip, 1, true);
        pool.PlayAudio("Hit", pool.overClip, 1, false, true);
        StepSeconds(1);
        pool.PlayAudioSave("GameBGM", pool.bgmClip, 1, true);
        // The sound has run for 1 s by now, so a time under half a second means that the second
        // call restarted it.
        EXPECT_EQ(Source("GameBGM").time() < 0.5f, c.replayed);
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"GameBGM", "Hit"}));

        pool.StopAllAudio();
        Step();
        EXPECT_TRUE(Sounds().empty());
        pool.PlayAudioSave("GameBGM", pool.bgmClip, 1, true);
        // Where the name was kept, the pool takes the stopped sound for one still playing and
        // refuses it, so nothing appears.
        EXPECT_EQ(Sounds().empty(), c.keptAfterStopAll);
        pool.StopAudio("GameBGM");  // forgets the name in every case
        Step();
        pool.PlayAudioSave("GameBGM", pool.bgmClip, 1, true);
        EXPECT_EQ(Sounds(), std::vector<std::string>{"GameBGM"});

        pool.SetEnabled(false);
        Step();
        EXPECT_EQ(Sounds().empty(), c.stopsWhenOff);
        // Switching the pool off either stops the sounds and forgets their names or leaves both
        // alone.
        EXPECT_EQ(pool.audiolist.empty(), c.stopsWhenOff);
    }
}

}  // namespace
