// The partner world's scene scripts: the view distance and terrain detail by the frame rate, the
// timed move's one delay, the sprite and angle cycles, the sound and online-list buttons, and the
// one hint kept across visits.

#include <gtest/gtest.h>

#include "engine/anim/TerrainSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UISprite.h"
#include "games/online/partner/PartnerButtons.h"
#include "games/online/partner/PartnerSceneScripts.h"
#include "games/online/partner/ShowFPS.h"
#include "games/online/partner/ShowHint.h"
#include "games/online/partner/TamsuTimeSprite.h"
#include "tests/games/online/partner/PartnerWorldFixture.h"

namespace partner::testing {
namespace {

// Needs no world, as FarDistance is called on the class with the rate and the two limits, 1000 and
// 200.
TEST(ShowFPSBandTest, TheFarDistanceFollowsTheFrameRate) {
    struct Case {
        float fps;
        float far;
    };
    // Below 20 the distance is the lower limit. From 20 the rows lie on a line that gains 40 per
    // frame per second: 300 at 20, then 300 + 10 * 40 = 700 at 30. Above 40 it is the upper limit.
    for (const Case& c : {Case{0, 200}, Case{19, 200}, Case{19.99f, 200}, Case{20, 300}, Case{30, 700},
                          Case{40, 1100}, Case{40.01f, 1000}, Case{41, 1000}})
        EXPECT_EQ(ShowFPS::FarDistance(c.fps, 1000, 200), c.far) << c.fps;
}

TEST(ShowFPSBandTest, TheTerrainRowsStartAt30And20) {
    struct Case {
        float fps;
        float basemap;
        float density;
        int fullDetailTrees;
        float grass;
    };
    // Both borders belong to the row above them: 30 still gets full detail and 29.9 the middle
    // row, 20 the middle row and 19.9 the lowest.
    for (const Case& c :
         {Case{60, 1000, 1, 50, 0.5f}, Case{30, 1000, 1, 50, 0.5f}, Case{29.9f, 500, 0.3f, 25, 0.25f},
          Case{20, 500, 0.3f, 25, 0.25f}, Case{19.9f, 25, 0.1f, 1, 0}}) {
        SCOPED_TRACE(c.fps);
        // A new object for each case, so values left by the previous row cannot satisfy the
        // checks.
        engine::GameObject& object = engine::GameObject::Create("Terrain");
        auto& terrain = object.AddComponent<engine::TerrainSettings>();
        ShowFPS::AdaptTerrain(terrain, c.fps);
        EXPECT_EQ(terrain.basemapDistance, c.basemap);
        EXPECT_EQ(terrain.detailObjectDensity, c.density);
        EXPECT_EQ(terrain.treeMaximumFullLODCount, c.fullDetailTrees);
        EXPECT_EQ(terrain.wavingGrassSpeed, c.grass);
        EXPECT_EQ(terrain.wavingGrassStrength, c.grass);
        EXPECT_EQ(terrain.wavingGrassAmount, c.grass);
        engine::Destroy(object);
    }
}

TEST_F(PartnerWorldTest, TheMeterSetsTheViewDistanceEveryFrameAndTheTerrainOnceAt5s) {
    World(208);
    auto* meter = engine::GameObject::Find("ShowFPS")->GetComponent<ShowFPS>();
    EXPECT_EQ(engine::Camera::main()->farClipPlane(), 200);  // no window closed yet
    StepSeconds(1, 1.0f / 30);
    EXPECT_NEAR(meter->fps, 30, 0.5f);
    // On the line of the band test 30 frames per second give 700. The tolerance of 10 allows the
    // measured rate to be off by a quarter of a frame.
    EXPECT_NEAR(engine::Camera::main()->farClipPlane(), 700, 10);
    // Still true while the terrain waits for its one setting, and false once that is done.
    EXPECT_TRUE(meter->shezhi);
    StepSeconds(4.2f, 1.0f / 25);  // 25 frames per second at the 5 s mark: the middle row
    EXPECT_FALSE(meter->shezhi);
    EXPECT_EQ(meter->terrain->basemapDistance, 500);
    EXPECT_EQ(meter->terrain->treeDistance, 500);
    // At 60 frames per second a second setting would raise the base map distance to 1000. It stays
    // at 500, while the camera's distance does go on following the rate.
    StepSeconds(6, 1.0f / 60);
    EXPECT_EQ(meter->terrain->basemapDistance, 500);  // once only
    EXPECT_EQ(engine::Camera::main()->farClipPlane(), 1000);
}

TEST_F(PartnerWorldTest, ATimedTranslateWaitsItsDelayOnlyTheFirstTime) {
    World(208);
    engine::GameObject& object = engine::GameObject::Create("Mover");
    // Kept inactive until the target and delay are set, so that the move begins with them and the
    // delay counts from SetActive(true).
    object.SetActive(false);
    object.transform().SetLocalPosition({1, 0, 0});
    auto& move = object.AddComponent<TimedTranslate>();
    move.to = {0, 2, 0};
    move.delay = 2;
    object.SetActive(true);
    StepSeconds(1.9f);
    EXPECT_EQ(object.transform().localPosition(), engine::Vector3(1, 0, 0));
    // 2.5 s after the start: the delay of 2 s is over and the move is under way.
    StepSeconds(0.6f);
    EXPECT_GT(object.transform().localPosition().y, 0.5f);
    StepSeconds(1);
    // The target is an offset, not a place: (1, 0, 0) plus (0, 2, 0) gives (1, 2, 0). The script
    // then switches itself off.
    EXPECT_EQ(object.transform().localPosition(), engine::Vector3(1, 2, 0));
    EXPECT_FALSE(move.enabled());
    // Half a second later it has already moved, so the delay is not waited for again. The same
    // offset is added once more, from y 2 to y 4.
    move.SetEnabled(true);  // from where it stands now, at once
    StepSeconds(0.5f);
    EXPECT_GT(object.transform().localPosition().y, 2.5f);
    StepSeconds(0.6f);
    EXPECT_EQ(object.transform().localPosition(), engine::Vector3(1, 4, 0));
}

TEST_F(PartnerWorldTest, TheSpriteCycleRestartsFromTheFirstAndTheAngleCycleRunsWhileShown) {
    World(208);
    engine::GameObject& object = engine::GameObject::Create("Cycler");
    object.SetActive(false);
    auto& sprite = object.AddComponent<engine::UISprite>();
    auto& cycler = object.AddComponent<TamsuTimeSprite>();
    cycler.sprite = &sprite;
    cycler.spritenames = {"a", "b", "c"};
    auto& angle = object.AddComponent<TamsuTimeAngle>();
    angle.angles = {{0, 0, 10}, {0, 0, 20}};
    object.SetActive(true);
    Step();
    EXPECT_EQ(sprite.spriteName(), "a");
    StepSeconds(0.55f);
    EXPECT_EQ(sprite.spriteName(), "b");
    EXPECT_NEAR(object.transform().localEulerAngles().z, 20, 1e-3f);
    // With only two angles the next change wraps round to the first, 10.
    StepSeconds(0.5f);
    EXPECT_NEAR(object.transform().localEulerAngles().z, 10, 1e-3f);
    // Switching off puts the first sprite back at once, without a frame in between, and the second
    // that follows must not move it on.
    cycler.SetEnabled(false);
    EXPECT_EQ(sprite.spriteName(), "a");
    StepSeconds(1);
    EXPECT_EQ(sprite.spriteName(), "a");
    cycler.SetEnabled(true);
    // Still the first sprite after 0.3 s and the second after 0.6 s: the interval starts afresh,
    // with no time carried over from before the stop.
    StepSeconds(0.3f);
    EXPECT_EQ(sprite.spriteName(), "a");
    StepSeconds(0.3f);
    EXPECT_EQ(sprite.spriteName(), "b");
}

TEST_F(PartnerWorldTest, TheSoundButtonMutesAndRestoresTheMusicAndTheArrowTogglesTheList) {
    World(208);
    auto* sound = engine::GameObject::Find("SoundButton")->GetComponent<SoundButton>();
    engine::AudioSource& music = *sound->audiosource;
    ASSERT_TRUE(music.isPlaying());
    sound->DoOnClick();
    EXPECT_EQ(music.volume(), 0);
    EXPECT_EQ(sound->GetComponent<engine::UISprite>()->spriteName(), "guanbi");
    sound->DoOnClick();
    EXPECT_EQ(music.volume(), 1);
    EXPECT_EQ(sound->GetComponent<engine::UISprite>()->spriteName(), "yinliang");

    auto* arrow = engine::GameObject::Find("ShowOnLineButton")->GetComponent<ShowOnLineButton>();
    engine::GameObject& panel = *arrow->onlinePanel;
    ASSERT_TRUE(panel.activeSelf());
    arrow->DoOnClick();
    EXPECT_FALSE(panel.activeSelf());
    // The arrow's angle goes with the list: 0 while it is hidden, 180 while it is shown.
    EXPECT_NEAR(arrow->transform().localEulerAngles().z, 0, 1e-3f);
    arrow->DoOnClick();
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_NEAR(arrow->transform().localEulerAngles().z, 180, 1e-3f);
}

TEST_F(PartnerWorldTest, OneHintIsKeptAfterTwoVisits) {
    World(208);
    engine::Ref<ShowHint> first = ShowHint::Instance.get();
    ASSERT_TRUE(first);
    World(208);
    Step();
    // The handle taken on the first visit must still be valid, and Instance must be that same
    // object, so it is the second visit that adds no hint of its own.
    EXPECT_TRUE(first);
    EXPECT_EQ(ShowHint::Instance.get(), first.get());
    first->ShowErrorMessage("连接失败", 1);
    EXPECT_EQ(first->guistyle.fontSize, 50);
    // The message was given 1 s, so after 1.1 s the text must be empty again.
    StepSeconds(1.1f);
    EXPECT_EQ(first->hint, "");
}

}  // namespace
}  // namespace partner::testing
