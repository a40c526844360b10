// The way into the single-player race: the rowing game menu's button opens the race select scene,
// whose select button records the race chosen and opens the races' loader; the loader opens the
// single-player race or, once a lobby has cleared the flag, the room race, one per cent a frame
// behind the background load. Both loading scenes carry that loader.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "games/common/CommonLoading.h"
#include "games/rooms/common/BJSSTLoading.h"
#include "games/rooms/common/RoomFamily.h"
#include "games/rooms/rowing/BJSSTButtonSelectScene.h"
#include "games/rooms/rowing/BJSSTGlobal.h"
#include "games/rooms/rowing/BJSSTSoloScenes.h"
#include "games/solo/select/BoatGameSelectScene.h"
#include "tests/games/solo/common/SoloTest.h"

namespace {

using engine::SceneManager;
using rooms::BJSSTLoading;
using rowingrooms::BJSSTGlobal;
using rowingrooms::BJSSTSoloScenes;

constexpr const char* kSoloRaceMark = "SoloRaceStandIn";

class RaceSelectTest : public SoloTest {
protected:
    void SetUp() override {
        SoloTest::SetUp();
        // The races stand in as plain scenes with a mark to find.
        SceneManager::Replace(BJSSTSoloScenes::kSoloRace, [] { engine::GameObject::Create(kSoloRaceMark); });
        // Both races are replaced because the flag can send the loader to either, and a test must
        // be able to arrive at the wrong one and say so.
        SceneManager::Replace(rooms::RoomScenes::kRace,
                              [] { engine::GameObject::Create("RoomRaceStandIn"); });
    }

    [[nodiscard]] static BJSSTLoading& Loader() {
        return *Named("BJSSTLoading")->GetComponent<BJSSTLoading>();
    }
    // Adding 0.5 before the cast rounds to the nearest whole per cent: a product of 56.99999
    // counts as 57, where a bare cast would give 56 and spoil the exact sequence checked below.
    [[nodiscard]] static int Shown(const BJSSTLoading& loading) {
        return static_cast<int>(loading.proLoadingBar * 100 + 0.5f);
    }
    [[nodiscard]] static bool In(const char* scene) { return SceneManager::activeSceneName() == scene; }
};

TEST_F(RaceSelectTest, TheMenuLeadsToTheSelectSceneAndItsBackButtonAndEscapeLeadBack) {
    StartScene(soloselect::BoatGameSelectScene::kName);
    ASSERT_TRUE(Click("SoloRaceButton"));
    Step();
    ASSERT_TRUE(In(BJSSTSoloScenes::kSelect));
    EXPECT_EQ(AppGlobal::sportEvent, "竞速赛艇");

    ASSERT_TRUE(Click("BackButton"));
    Step();
    EXPECT_TRUE(In(BJSSTSoloScenes::kMenu));

    // The select scene is started afresh so that Escape is tried from the same place as the
    // button, not from the menu the button led to.
    StartScene(BJSSTSoloScenes::kSelect);
    PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(In(BJSSTSoloScenes::kMenu));
}

TEST_F(RaceSelectTest, TheSelectButtonOpensTheLoaderOfTheSingleplayerRace) {
    // The flag is static and outlives scenes. Clearing it first means that the true value read
    // after the click can only come from the button.
    rooms::BJSSTLoading::isDanRenGame = false;
    StartScene(BJSSTSoloScenes::kSelect);
    ASSERT_TRUE(Click("SoloRaceButton"));
    Step();
    ASSERT_TRUE(In(BJSSTSoloScenes::kLoading));
    EXPECT_TRUE(rooms::BJSSTLoading::isDanRenGame);
    Step();
    EXPECT_EQ(Loader().sceneName, BJSSTSoloScenes::kSoloRace);
    // The whole background load now takes one frame, so the bar alone sets the pace. The 400
    // frames have to cover the loader's wait and the bar's hundred steps.
    SceneManager::SetBackgroundProgressPerFrame(1);
    EXPECT_TRUE(engine::Loop::StepUntil([] { return In(BJSSTSoloScenes::kSoloRace); }, 400));
}

TEST_F(RaceSelectTest, EitherLoadingSceneLoadsTheRaceTheFlagNames) {
    struct Case {
        const char* loadingScene;
        bool isDanRenGame;
        const char* race;
    };
    // The four rows cross both loading scenes with both flag values, so the expected race follows
    // the flag and never the scene that carries the loader.
    for (const Case& c : std::vector<Case>{{BJSSTSoloScenes::kLoading, true, BJSSTSoloScenes::kSoloRace},
                                           {BJSSTSoloScenes::kLoading, false, rooms::RoomScenes::kRace},
                                           {rooms::RoomScenes::kLoading, false, rooms::RoomScenes::kRace},
                                           {rooms::RoomScenes::kLoading, true, BJSSTSoloScenes::kSoloRace}}) {
        SCOPED_TRACE(std::string(c.loadingScene) + (c.isDanRenGame ? " solo" : " room"));
        rooms::BJSSTLoading::isDanRenGame = c.isDanRenGame;
        StartScene(c.loadingScene);
        EXPECT_EQ(Named("BJSSTLoading")->GetComponents<gamekit::CommonLoading>().size(), 1u);
        EXPECT_EQ(Loader().sceneName, c.race);
    }
}

TEST_F(RaceSelectTest, AButtonForTheOtherRaceClearsTheFlag) {
    StartScene([] {
        engine::GameObject& button = engine::GameObject::Create("OtherRace");
        // The value sits on the button component, and its click hands it to the loader's static
        // flag. With false, the same loading scene leads to the room race.
        button.AddComponent<rowingrooms::BJSSTButtonSelectScene>().isDanRenGame = false;
    });
    Named("OtherRace")->GetComponent<rowingrooms::BJSSTButtonSelectScene>()->DoOnClick();
    Step();
    EXPECT_FALSE(rooms::BJSSTLoading::isDanRenGame);
    EXPECT_TRUE(In(BJSSTSoloScenes::kLoading));
    Step();
    EXPECT_EQ(Loader().sceneName, rooms::RoomScenes::kRace);
}

TEST_F(RaceSelectTest, ALoadAlreadyAtItsEndRunsTheBarInAHundredFramesThenSwitches) {
    SceneManager::SetBackgroundProgressPerFrame(1);
    StartScene(BJSSTSoloScenes::kLoading);
    BJSSTLoading& loading = Loader();
    // The load operation becomes valid only once the loader's wait has passed, so the frames are
    // counted from here.
    StepSeconds(loading.waitTime);
    ASSERT_TRUE(loading.op.valid());
    std::vector<int> shown;
    // The scene is checked before the body reads the loader, which belongs to the loading scene.
    // The limit of 300 ends the loop if the switch never comes, and the assertion after it then
    // fails.
    while (!In(BJSSTSoloScenes::kSoloRace) && shown.size() < 300) {
        shown.push_back(Shown(loading));
        Step();
    }
    ASSERT_TRUE(In(BJSSTSoloScenes::kSoloRace));
    EXPECT_NE(engine::GameObject::Find(kSoloRaceMark), nullptr);
    std::vector<int> expected;
    // Comparing whole sequences catches a skipped or repeated per cent as well as a wrong end: 1,
    // 2, 3 up to 100, one value a frame.
    for (int percent = 1; percent <= 100; ++percent) expected.push_back(percent);
    EXPECT_EQ(shown, expected);
}

TEST_F(RaceSelectTest, TheBarNeverPassesTheLoadNorGoesBack) {
    // The load grows by 1.3 per cent a frame, so it is rarely at a whole per cent. At 0.039 its
    // whole part is 3, the highest value the bar may show.
    SceneManager::SetBackgroundProgressPerFrame(0.013f);
    StartScene(BJSSTSoloScenes::kLoading);
    BJSSTLoading& loading = Loader();
    StepSeconds(loading.waitTime);
    ASSERT_TRUE(loading.op.valid());
    int last = 0;
    // The bar is compared with the load only below 0.9. After that the one demand is that the race
    // opens within 200 frames.
    while (loading.op.progress() < 0.9f) {
        const int shown = Shown(loading);
        EXPECT_GE(shown, last);
        EXPECT_LE(shown, static_cast<int>(loading.op.progress() * 100)) << loading.op.progress();
        last = shown;
        Step();
    }
    EXPECT_TRUE(engine::Loop::StepUntil([] { return In(BJSSTSoloScenes::kSoloRace); }, 200));
}

TEST_F(RaceSelectTest, TheMarkerRunsFromOneEndOfTheBarToTheOther) {
    StartScene(BJSSTSoloScenes::kLoading);
    BJSSTLoading& loading = Loader();
    const float height = loading.percent->localPosition().y;
    struct Case {
        int percent;
        float x;
    };
    // The marker's travel is linear over 796 units, 7.96 for each per cent: 50 gives -398 + 398 =
    // 0. Its height must stay as it was before the first call, and the bar takes the same value as
    // a fraction, 0.5.
    for (const Case& c : std::vector<Case>{{0, -398}, {50, 0}, {100, 398}}) {
        loading.SetLoadingPercentage(c.percent);
        EXPECT_FLOAT_EQ(loading.percent->localPosition().x, c.x) << c.percent;
        EXPECT_FLOAT_EQ(loading.percent->localPosition().y, height);
        EXPECT_FLOAT_EQ(loading.pb->value(), c.percent / 100.f);
    }
}

}  // namespace
