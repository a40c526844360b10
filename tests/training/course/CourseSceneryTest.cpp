// The presentation pieces of the course: the rower's speed levels, clips and keyboard mode, the
// ground, the slideshow's fades, the one-shot fade, the voice hints with the music, and the
// technique demo.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/KelvoGlobal.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UISprite.h"
#include "games/common/CommonAudioControl.h"
#include "games/common/CommonGlobal.h"
#include "tests/support/EngineTest.h"
#include "training/course/BCMovePlayerControl.h"
#include "training/course/BCPlayerControl.h"
#include "training/course/BCRuleControl.h"
#include "training/course/BCTimedAlpha.h"
#include "training/course/BCViewControl.h"
#include "training/course/BCVoiceHintControl.h"

namespace {

using course::BCMovePlayerControl;
using engine::GameObject;
using gamekit::CommonGlobal;

// Runs the course's scripts on objects built by hand, without loading a course scene. They
// communicate through statics, and a test may end with one changed (the ground test leaves pause
// on), so SetUp initialises the shared state before raising the start flag.
class CourseSceneryTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CommonGlobal::InitData();
        CommonGlobal::start = true;
    }
    // At 20 frames a second a one-second fade moves 0.05 a frame, which is why the fade checks
    // allow 0.06.
    static constexpr float kFrame = 0.05f;
};

TEST_F(CourseSceneryTest, TheRowerTakesTheCourseSpeedLevelsAndTheirClips) {
    struct Case {
        float speed;
        int level;
        const char* clip;
    };
    // The speeds sit on the lower edge of a level, which belongs to it, or just below the next
    // one. Levels above 0 share clips in pairs: 1 and 2 row slowly, 3 and 4 at middle pace, 5 and
    // 6 fast. Negative speeds count as standing, and there is no level above 6.
    const std::vector<Case> cases = {
        {-1, 0, "stand"},           {0, 0, "stand"},           {0.2f, 1, "double_slow"},
        {0.99f, 1, "double_slow"},  {1.0f, 2, "double_slow"},  {1.49f, 2, "double_slow"},
        {1.5f, 3, "double_middle"}, {2.f, 4, "double_middle"}, {2.5f, 5, "double_fast"},
        {2.99f, 5, "double_fast"},  {3.f, 6, "double_fast"},   {9.f, 6, "double_fast"},
    };
    GameObject& object = GameObject::Create("Rower");
    auto& animation = object.AddComponent<engine::Animation>();
    // The clip names must be the ones the rower asks for, since it plays them by name.
    for (const char* clip : {"stand", "double_slow", "double_middle", "double_fast"})
        animation.AddClip(clip, 1, engine::WrapMode::Loop);
    auto& rower = object.AddComponent<BCMovePlayerControl>();
    rower.playerBody = &animation;
    // One rower goes through the whole table, so each case also tests the change from the level
    // before it, after a single frame.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        KelvoGlobal::playerDeviceSpeed = c.speed;
        Step(kFrame);
        EXPECT_EQ(KelvoGlobal::playerSpeed, c.level);
        EXPECT_EQ(rower.curAnimation, c.level);
        EXPECT_TRUE(animation.IsPlaying(c.clip));
        if (c.level > 0) {
            EXPECT_FLOAT_EQ(animation[c.clip]->speed(), 0.7f);
        }
    }
}

TEST_F(CourseSceneryTest, InKeyboardModeADigitHoldsTheRowerAtItsLevel) {
    // Neither rower has a body to animate here, so the level has to be kept without one.
    auto& rower = GameObject::Create("Rower").AddComponent<BCMovePlayerControl>();
    auto& other = GameObject::Create("Other").AddComponent<BCMovePlayerControl>();
    other.playerId = 1;
    CommonGlobal::keyControl = true;
    engine::Input::SetKey(engine::KeyCode::Alpha4, true);
    // The key is down for one frame only; the level must outlast its release. The second rower,
    // with another player id, does not react to it.
    Step(kFrame);
    engine::Input::SetKey(engine::KeyCode::Alpha4, false);
    EXPECT_EQ(rower.curAnimation, 4);
    EXPECT_EQ(other.curAnimation, 0);
    // A device speed of 3 would mean level 6, but it is ignored as long as keyboard mode is on.
    KelvoGlobal::playerDeviceSpeed = 3;
    StepFrames(10, kFrame);
    EXPECT_EQ(rower.curAnimation, 4);
    engine::Input::SetKey(engine::KeyCode::Alpha7, true);  // not a course level
    Step(kFrame);
    engine::Input::SetKey(engine::KeyCode::Alpha7, false);
    EXPECT_EQ(rower.curAnimation, 4);
    // Leaving keyboard mode hands the rower back to the device speed on the next frame, with
    // nothing left of the held level.
    CommonGlobal::keyControl = false;
    Step(kFrame);
    EXPECT_EQ(rower.curAnimation, 6);
}

TEST_F(CourseSceneryTest, TheGroundStandsStillOrRunsAtOnePaceAndItsTilesLeapfrog) {
    GameObject& world = GameObject::Create("World");
    GameObject& land = GameObject::Create("Land", &world.transform());
    // Land's own z is measured in World and the tiles' positions in Land, so this half turn does
    // not alter the numbers expected below.
    land.transform().SetLocalEulerAngles(engine::Vector3(0, 180, 0));
    GameObject& tile0 = GameObject::Create("Tile0", &land.transform());
    GameObject& tile1 = GameObject::Create("Tile1", &land.transform());
    // The tiles are 140 long and lie end to end; their x and y must survive the jumps.
    tile0.transform().SetLocalPosition(engine::Vector3(3, 1, 0));
    tile1.transform().SetLocalPosition(engine::Vector3(3, 1, 140));
    auto& rower = world.AddComponent<BCMovePlayerControl>();
    rower.mLand = &land.transform();
    rower.sLand = {&tile0.transform(), &tile1.transform()};
    KelvoGlobal::playerDeviceSpeed = 0;
    StepSeconds(2, kFrame);
    EXPECT_FLOAT_EQ(land.transform().localPosition().z, 0);
    // The device speed only decides whether the ground moves: at 0.1 and at 4 alike it covers 10
    // units in 2 s, or 5 a second.
    for (const float speed : {0.1f, 4.f}) {
        KelvoGlobal::playerDeviceSpeed = speed;
        const float z = land.transform().localPosition().z;
        StepSeconds(2, kFrame);
        EXPECT_NEAR(land.transform().localPosition().z, z - 10, 1e-3f) << speed;
    }
    // The ground stands at -20 after the loop, and 25 s more take it to -145. Tile 0 then jumps by
    // two tile lengths, from 0 to 280, directly beyond tile 1.
    StepSeconds(25, kFrame);  // past −140: tile 0 goes ahead of tile 1
    EXPECT_EQ(rower.index, 1);
    EXPECT_EQ(tile0.transform().localPosition(), engine::Vector3(3, 1, 280));
    // Another 140 units reach -285, and tile 1 follows from 140 to 420. The index counts the jumps
    // made so far.
    StepSeconds(28, kFrame);  // past −280
    EXPECT_EQ(rower.index, 2);
    EXPECT_FLOAT_EQ(tile1.transform().localPosition().z, 420);
    // The device speed is still 4, so pause alone must hold the ground.
    CommonGlobal::pause = true;
    const float z = land.transform().localPosition().z;
    StepSeconds(1, kFrame);
    EXPECT_FLOAT_EQ(land.transform().localPosition().z, z);
}

TEST_F(CourseSceneryTest, TheSlideshowFadesInHoldsAndFadesOutEachPicture) {
    GameObject& show = GameObject::Create("View");
    // Kept inactive until the pictures are in the list, because the show begins when its object is
    // enabled.
    show.SetActive(false);
    std::vector<engine::UISprite*> sprites;
    auto& slideshow = show.AddComponent<course::BCViewControl>();
    slideshow.from = 0;
    slideshow.to = 1;
    for (int i = 0; i < 2; ++i) {
        GameObject& picture = GameObject::Create("Picture" + std::to_string(i), &show.transform());
        sprites.push_back(&picture.AddComponent<engine::UISprite>());
        slideshow.view.emplace_back(&picture);
    }
    show.SetActive(true);
    EXPECT_TRUE(sprites[0]->gameObject().activeSelf());
    EXPECT_FALSE(sprites[1]->gameObject().activeSelf());
    // Each picture takes 10 s: 1 s fading in, 8 s held and 1 s fading out. The checks fall inside
    // these phases and close to their edges.
    StepSeconds(0.5f, kFrame);
    EXPECT_NEAR(sprites[0]->alpha(), 0.5f, 0.06f);
    StepSeconds(0.55f, kFrame);
    EXPECT_FLOAT_EQ(sprites[0]->alpha(), 1);
    StepSeconds(7.9f, kFrame);  // 8.95 s
    EXPECT_FLOAT_EQ(sprites[0]->alpha(), 1);
    StepSeconds(0.5f, kFrame);
    EXPECT_LT(sprites[0]->alpha(), 1);
    StepSeconds(0.6f, kFrame);  // 10.05 s
    EXPECT_FALSE(sprites[0]->gameObject().activeSelf());
    EXPECT_TRUE(sprites[1]->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(sprites[0]->alpha(), 0);
    // Paused in the middle of the second picture's fade-in, where a running clock would visibly
    // change the alpha.
    CommonGlobal::pause = true;
    const float alpha = sprites[1]->alpha();
    StepSeconds(0.5f, kFrame);
    EXPECT_FLOAT_EQ(sprites[1]->alpha(), alpha);
    CommonGlobal::pause = false;
    // Ten running seconds complete the second picture, and the show wraps round to the first.
    StepSeconds(10.f, kFrame);
    EXPECT_TRUE(sprites[0]->gameObject().activeSelf());  // after the last, the first again
}

TEST_F(CourseSceneryTest, TheOneShotFadeRunsOnceAndJumpsToItsEndWhenHidden) {
    GameObject& object = GameObject::Create("Fade");
    object.SetActive(false);
    auto& sprite = object.AddComponent<engine::UISprite>();
    auto& fade = object.AddComponent<course::BCTimedAlpha>();
    // Set before the object is activated, since the fade takes its starting alpha on being
    // enabled.
    fade.type = course::BCTimedAlpha::FadeOut;
    object.SetActive(true);
    EXPECT_FLOAT_EQ(sprite.alpha(), 1);
    StepSeconds(0.5f, kFrame);
    EXPECT_NEAR(sprite.alpha(), 0.5f, 0.06f);
    StepSeconds(0.6f, kFrame);
    EXPECT_FLOAT_EQ(sprite.alpha(), 0);
    // A finished fade switches itself off.
    EXPECT_FALSE(fade.enabled());

    GameObject& other = GameObject::Create("FadeIn");
    other.SetActive(false);
    auto& otherSprite = other.AddComponent<engine::UISprite>();
    // The type is left at its default, which fades in.
    auto& fadeIn = other.AddComponent<course::BCTimedAlpha>();
    other.SetActive(true);
    StepSeconds(0.3f, kFrame);
    // Hidden after 0.3 s of the fade, the sprite must not stay partly transparent: it takes the
    // end value at once, and the fade is marked as done.
    other.SetActive(false);
    EXPECT_FLOAT_EQ(otherSprite.alpha(), 1);
    EXPECT_FALSE(fadeIn.isChange);
    EXPECT_FALSE(fadeIn.enabled());
}

TEST_F(CourseSceneryTest, AVoiceHintPausesTheMusicPlaysItsClipsAndHidesItself) {
    GameObject& music = GameObject::Create("Audios");
    auto& playlist = music.AddComponent<gamekit::CommonAudioControl>();
    GameObject& track = GameObject::Create("Track0", &music.transform());
    track.SetActive(false);  // the playlist starts it
    auto& source = track.AddComponent<engine::AudioSource>();
    // At 600 s the track far outlasts the test, so a silent source means it was paused and not
    // that it ran out.
    source.SetClip(std::make_shared<engine::AudioClip>("bgm", 600.f));
    playlist.bgm.emplace_back(&source);
    playlist.isPlay = true;
    Step(kFrame);
    ASSERT_TRUE(source.isPlaying());

    // The hint is given no reference to the playlist, yet it must pause the music and resume it.
    GameObject& hint = GameObject::Create("VoiceHint");
    hint.SetActive(false);
    auto& voice = hint.AddComponent<course::BCVoiceHintControl>();
    for (int i = 0; i < 2; ++i) {
        voice.voices.emplace_back(&GameObject::Create("Clip" + std::to_string(i), &hint.transform()));
        voice.voices.back()->SetActive(false);
    }
    // One length per voice, in the same order. The lengths, not the clip objects, time the
    // sequence: the change comes at 3 s and the end at 7 s.
    voice.voiceLength = {3, 4};
    hint.SetActive(true);
    Step(kFrame);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(voice.voices[0]->activeSelf());
    StepSeconds(2.9f, kFrame);
    EXPECT_TRUE(voice.voices[0]->activeSelf());
    StepSeconds(0.2f, kFrame);
    EXPECT_FALSE(voice.voices[0]->activeSelf());
    EXPECT_TRUE(voice.voices[1]->activeSelf());
    EXPECT_FALSE(source.isPlaying());
    // At 6.95 s the second voice still has a moment to go; 0.2 s later the hint has hidden itself
    // and the music plays again.
    StepSeconds(3.8f, kFrame);
    EXPECT_TRUE(hint.activeSelf());
    StepSeconds(0.2f, kFrame);
    EXPECT_FALSE(hint.activeSelf());
    EXPECT_FALSE(voice.isPlay);
    EXPECT_TRUE(source.isPlaying());
}

// No playlist exists in this scene, so the hint has nothing to pause or resume and must still hide
// itself after its one second.
TEST_F(CourseSceneryTest, AVoiceHintWithoutMusicStillRunsItsSequence) {
    GameObject& hint = GameObject::Create("VoiceHint");
    hint.SetActive(false);
    auto& voice = hint.AddComponent<course::BCVoiceHintControl>();
    voice.voices.emplace_back(&GameObject::Create("Clip0", &hint.transform()));
    voice.voiceLength = {1};
    hint.SetActive(true);
    StepSeconds(1.1f, kFrame);
    EXPECT_FALSE(hint.activeSelf());
}

TEST_F(CourseSceneryTest, TheTechniqueDemoRunsItsPanelsWithTheirCameraAndRower) {
    GameObject& demo = GameObject::Create("Demo");
    demo.SetActive(false);
    auto& rule = demo.AddComponent<course::BCRuleControl>();
    GameObject& camera = GameObject::Create("Camera", &demo.transform());
    rule.cameraObj = &camera.transform();
    GameObject& rower = GameObject::Create("DemoRower", &demo.transform());
    auto& animation = rower.AddComponent<engine::Animation>();
    // Clips are looked up by name, so a missing one would leave a movement without its animation.
    for (const char* clip :
         {"Idle", "Move_Leg", "Move_Leg_End", "Move_Hand", "Move_Hand_End", "Move_Back", "Move"})
        animation.AddClip(clip, 2, engine::WrapMode::Loop);
    auto& player = rower.AddComponent<course::BCPlayerControl>();
    player.myAnimation = &animation;
    rule.player = &player;
    rule.curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // These lists are parallel, with one entry per panel. The effect list needs its empty entries
    // too, so that index 3 belongs to panel 3.
    for (int i = 0; i < 6; ++i) {
        rule.rules.emplace_back(&GameObject::Create("Rule" + std::to_string(i), &demo.transform()));
        rule.duration.push_back(12);
        rule.cameraPostionFrom.emplace_back(0, 0, 0);
        rule.cameraPostionTo.emplace_back(10, 0, 0);
        rule.cameraAngleFrom.emplace_back(0, 0, 0);
        rule.cameraAngleTo.emplace_back(0, 20, 0);
        rule.txTieXie.emplace_back();
    }
    GameObject& effect = GameObject::Create("Effect3", &demo.transform());
    effect.SetActive(false);
    rule.txTieXie[3] = &effect;
    // Pause is raised before the demo is enabled to show that enabling clears it; the panels stay
    // hidden until the first frame.
    CommonGlobal::pause = true;
    demo.SetActive(true);
    EXPECT_FALSE(CommonGlobal::pause);
    for (const auto& panel : rule.rules) EXPECT_FALSE(panel->activeSelf());
    Step(kFrame);
    EXPECT_TRUE(rule.rules[0]->activeSelf());
    // The camera move lasts 2 s and the curve is linear, so 1 s brings x to 5. After that it rests
    // at 10 for the remainder of the panel.
    StepSeconds(0.95f, kFrame);  // 1 s: half way
    EXPECT_NEAR(camera.transform().localPosition().x, 5, 0.3f);
    StepSeconds(1.5f, kFrame);
    EXPECT_FLOAT_EQ(camera.transform().localPosition().x, 10);
    EXPECT_EQ(player.animationID, 0);
    StepSeconds(9.6f, kFrame);  // past 12 s
    EXPECT_FALSE(rule.rules[0]->activeSelf());
    // The next panel appears one frame after the old one is hidden, hence the extra step.
    Step(kFrame);
    EXPECT_TRUE(rule.rules[1]->activeSelf());
    // Panels count from 0 here. In this one the rower idles through the 2 s camera move and only
    // then begins the leg drive.
    StepSeconds(12.1f, kFrame);  // panel 2: the leg drive
    StepSeconds(1.f, kFrame);
    EXPECT_EQ(player.animationID, 0);  // still in its camera move
    StepSeconds(2.f, kFrame);
    EXPECT_EQ(player.animationID, 1);
    EXPECT_TRUE(animation.IsPlaying("Move_Leg"));
    // At this rate the 2 s clip would need about 28 s, longer than the panel itself, so the change
    // to id 2 cannot wait for the clip to end.
    EXPECT_FLOAT_EQ(animation["Move_Leg"]->speed(), 0.07f);
    // Movement time excludes the camera move: 11.5 - 2 = 9.5 s.
    StepSeconds(8.5f, kFrame);  // 11.5 s: a = 9.5
    EXPECT_EQ(player.animationID, 2);
    StepSeconds(0.7f, kFrame);  // panel 3: the arm pull, with its effect
    Step(kFrame);
    // Unlike the leg drive, the arm pull is already running 1 s into its panel.
    StepSeconds(1.f, kFrame);
    EXPECT_EQ(player.animationID, 3);
    EXPECT_TRUE(effect.activeSelf());
    StepSeconds(5.5f, kFrame);
    EXPECT_EQ(player.animationID, 4);
    // Moving on to the next panel must also switch off the effect that belonged to panel 3.
    StepSeconds(6.f, kFrame);  // panel 4
    EXPECT_FALSE(effect.activeSelf());
    StepSeconds(1.f, kFrame);
    EXPECT_EQ(player.animationID, 5);
    // Hiding the demo midway and showing it again starts from the first panel. A last index of -1
    // matches no panel, so none counts as already shown.
    demo.SetActive(false);
    demo.SetActive(true);
    EXPECT_EQ(rule.index, 0);
    EXPECT_EQ(rule.lastIndex, -1);
}

}  // namespace
