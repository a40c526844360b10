// The shark escape's levels against the stand-in back end: the select scene drawing open and closed
// levels from the stored level, its buttons' clicks, the loading scene's bar, and the level that a
// win saves.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/ui/UISprite.h"
#include "engine/web/WebTransport.h"
#include "games/common/CommonGlobal.h"
#include "games/solo/shark/BSGlobal.h"
#include "games/solo/shark/BSLoading.h"
#include "games/solo/shark/BSSelect.h"
#include "games/solo/shark/BSStageControl.h"
#include "games/solo/shark/SharkScenes.h"
#include "tests/games/solo/shark/SharkTest.h"
#include "tests/support/http/WebSteps.h"

namespace {

using gamekit::CommonGlobal;
using shark::BSGlobal;

class SharkLevelsTest : public SharkTest {
protected:
    static std::vector<std::string> Sprites() {
        std::vector<std::string> names;
        for (const auto& sprite : Named("BSSelect")->GetComponent<shark::BSSelect>()->sceneButton)
            names.push_back(sprite->spriteName());
        return names;
    }
    static std::vector<bool> Locks() {
        return {Shown("Level1/Lock"), Shown("Level2/Lock"), Shown("Level3/Lock")};
    }
    // Ends the running level as the boat's finish does.
    static void Win() {
        CommonGlobal::start = false;
        CommonGlobal::over = true;
        BSGlobal::isWin = true;
    }
};

TEST_F(SharkLevelsTest, TheSelectSceneDrawsTheLevelsThatTheBackEndReportsOpen) {
    struct Case {
        std::int64_t stored;
        std::vector<std::string> sprites;
    };
    const std::vector<Case> cases = {
        {0, {"haiyang", "cong1", "heliu1"}},
        {1, {"haiyang", "cong", "heliu1"}},
        {2, {"haiyang", "cong", "heliu"}},
        {5, {"haiyang", "cong", "heliu"}},
    };
    for (const Case& c : cases) {
        StoreLevel(c.stored);
        StartScene(shark::SharkScenes::select);
        EXPECT_TRUE(Shown("Loading")) << c.stored;
        EXPECT_FALSE(Shown("ButtonList")) << c.stored;
        OpenSelect();
        EXPECT_EQ(BSGlobal::lockLevel, c.stored);
        EXPECT_FALSE(Shown("Loading")) << c.stored;
        EXPECT_TRUE(Shown("ButtonList")) << c.stored;
        EXPECT_EQ(Sprites(), c.sprites) << c.stored;
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(Locks()[i], c.sprites[i].back() == '1') << c.stored << " " << i;
    }
}

TEST_F(SharkLevelsTest, EveryVisitAsksAgainAfterHalfASecond) {
    StoreLevel(1);
    BSGlobal::lockLevel = 2;
    BSGlobal::isGetLevel = true;
    StartScene(shark::SharkScenes::select);
    EXPECT_FALSE(BSGlobal::isGetLevel);  // cleared at every visit
    EXPECT_EQ(BSGlobal::lockLevel, 0);
    StepSeconds(0.45f);
    EXPECT_EQ(engine::WebTransport::inFlight(), 0);
    EXPECT_FALSE(BSGlobal::isGetLevel);
    ASSERT_TRUE(engine::testing::StepWebUntil([] { return BSGlobal::isGetLevel; }));
    EXPECT_EQ(BSGlobal::lockLevel, 1);
}

TEST_F(SharkLevelsTest, AClosedLevelShowsItsHintAndAnOpenOneLoadsItsGame) {
    StoreLevel(1);
    OpenSelect();
    ASSERT_TRUE(Click("Level3"));
    EXPECT_EQ(BSGlobal::selectSceneId, 2);
    Step();
    EXPECT_TRUE(Shown("Hint3"));
    EXPECT_EQ(engine::SceneManager::activeSceneName(), shark::SharkScenes::select);
    StepSeconds(3);
    EXPECT_FALSE(Shown("Hint3"));  // the hint goes by itself

    ASSERT_TRUE(Click("Level2"));
    EXPECT_EQ(BSGlobal::selectSceneId, 1);
    Step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), shark::SharkScenes::loading);
    ASSERT_TRUE(engine::Loop::StepUntil(
        [] { return engine::SceneManager::activeSceneName() == shark::SharkScenes::levels[1]; }, 400));
}

TEST_F(SharkLevelsTest, AClickBeforeTheAnswerOnlyRecordsTheLevel) {
    StartScene(shark::SharkScenes::select);
    // The buttons are not shown yet; a click that reaches one anyway loads nothing.
    Named("ButtonList")->SetActive(true);
    ASSERT_TRUE(Click("Level3"));
    EXPECT_EQ(BSGlobal::selectSceneId, 2);
    ASSERT_TRUE(Click("Level2"));
    EXPECT_EQ(BSGlobal::selectSceneId, 1);
    Named("ButtonList")->SetActive(false);
    Step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), shark::SharkScenes::select);
    EXPECT_FALSE(Shown("Hint2") || Shown("Hint3"));
}

TEST_F(SharkLevelsTest, TheLoadingBarWaitsASecondThenClimbsAPerCentAFrame) {
    engine::SceneManager::SetBackgroundProgressPerFrame(0.004f);
    BSGlobal::selectSceneId = 2;
    StartScene(shark::SharkScenes::loading);
    auto& loading = *Named("BSLoading")->GetComponent<shark::BSLoading>();
    EXPECT_EQ(loading.LevelScene(), shark::SharkScenes::levels[2]);
    std::vector<float> shown;
    std::vector<float> progress;
    while (engine::SceneManager::activeSceneName() == shark::SharkScenes::loading && shown.size() < 1000) {
        shown.push_back(loading.pb->value());
        progress.push_back(loading.op.valid() ? loading.op.progress() : 0.f);
        const float x = loading.percent->localPosition().x;
        EXPECT_FLOAT_EQ(x, 396 * 2 * loading.pb->value() - 396) << shown.size();
        Step();
    }
    EXPECT_EQ(engine::SceneManager::activeSceneName(), shark::SharkScenes::levels[2]);
    // 0 % for the whole wait of one second.
    for (std::size_t frame = 0; frame < 59; ++frame) EXPECT_EQ(shown[frame], 0) << frame;
    // Then never more than a per cent a frame, and never ahead of the load until it waits at 0.9.
    for (std::size_t frame = 1; frame < shown.size(); ++frame) {
        const int step = static_cast<int>(std::lround((shown[frame] - shown[frame - 1]) * 100));
        EXPECT_TRUE(step == 0 || step == 1) << frame;
        if (progress[frame] < 0.9f) {
            EXPECT_LE(shown[frame], progress[frame] + 1e-4f) << frame;
        } else if (shown[frame - 1] < 1) {
            EXPECT_EQ(step, 1) << frame;  // on to 100 % one per cent a frame
        }
    }
    EXPECT_FLOAT_EQ(shown.back(), 1);
}

TEST_F(SharkLevelsTest, AWinSavesTheLevelAboveTheHighestOpenOne) {
    struct Case {
        std::int64_t stored;
        int played;
        int sent;
    };
    // Winning any level opens the level above the highest open one; the highest level is 2, and a
    // back end that reports more keeps its value.
    const std::vector<Case> cases = {{0, 0, 1}, {1, 0, 2}, {1, 1, 2}, {2, 2, 2}, {5, 0, 5}};
    for (const Case& c : cases) {
        StoreLevel(c.stored);
        OpenSelect();
        OpenLevel(c.played);
        StepSeconds(2.6f);
        Win();
        Step();
        EXPECT_TRUE(Shown("Success")) << c.stored;
        EXPECT_EQ(BSGlobal::saveLockLevel, c.sent) << c.stored;
        ASSERT_TRUE(Settle());
        EXPECT_EQ(StoredLevel(), c.sent) << c.stored;
    }
}

}  // namespace
