// The game kit's loading screen from its template: one per cent a frame behind the background
// load, the travelling marker, a stalled load, and the switch to the game scene.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "games/common/CommonLoading.h"
#include "games/common/KitScenes.h"
#include "tests/games/common/KitTest.h"

namespace {

using gamekit::CommonLoading;

// Enter builds the loading scene with a given wait and returns the screen. The tests then step
// frames and compare its bar with the background load, whose speed they set beforehand.
class CommonLoadingTest : public KitTest {
protected:
    // The loading scene of a game: the kit's screen set to open the other scene.
    static CommonLoading& Enter(float waitTime) {
        StartScene([waitTime](engine::Transform& ui) {
            auto* loading = engine::Templates::Instantiate(gamekit::KitTemplates::commonLoading, &ui)
                                ->GetComponent<CommonLoading>();
            // Set while the scene is being built, so that both values are in place when the screen
            // runs its first frame.
            loading->sceneName = kOtherScene;
            loading->waitTime = waitTime;
        });
        return *At("CommonLoading").GetComponent<CommonLoading>();
    }
    static bool InGame() { return engine::SceneManager::activeSceneName() == kOtherScene; }
};

TEST_F(CommonLoadingTest, AnInstantLoadCountsAHundredFramesThenSwitches) {
    engine::SceneManager::SetBackgroundProgressPerFrame(1);
    CommonLoading& loading = Enter(0);  // the load starts in the first frame
    // Adding a half rounds to the nearest per cent, as the float product may fall just short of a
    // whole number.
    std::vector<int> shown = {static_cast<int>(loading.proLoadingBar * 100 + 0.5f)};
    // The limit of 300 ends the loop if the switch never comes.
    while (!InGame() && shown.size() < 300) {
        Step();
        // The screen goes away with its scene, so it must not be read after the switch.
        if (!InGame())
            shown.push_back(static_cast<int>(loading.proLoadingBar * 100 + 0.5f));
    }
    ASSERT_TRUE(InGame());
    std::vector<int> expected;
    for (int p = 1; p <= 100; ++p) expected.push_back(p);
    EXPECT_EQ(shown, expected);
    EXPECT_NE(engine::GameObject::Find("OtherSceneMark"), nullptr);
}

TEST_F(CommonLoadingTest, AStalledLoadStopsTheBarAtItsWholePercentage) {
    engine::SceneManager::SetBackgroundProgressPerFrame(0.456f);
    CommonLoading& loading = Enter(0);
    // The first frame has already brought the load to 0.456. The bar then climbs by one per cent a
    // frame and stops at 45, because 46 is not reached.
    engine::SceneManager::SetBackgroundProgressPerFrame(0);
    StepFrames(100);
    EXPECT_FLOAT_EQ(loading.proLoadingBar, 0.45f);
    EXPECT_FLOAT_EQ(loading.pb->value(), 0.45f);
    EXPECT_FALSE(InGame());
    engine::SceneManager::SetBackgroundProgressPerFrame(1);
    EXPECT_TRUE(engine::Loop::StepUntil(InGame, 60));
}

// op becomes valid when the load starts, so it is checked shortly before and after the 1 s wait.
TEST_F(CommonLoadingTest, TheWaitComesFirst) {
    engine::SceneManager::SetBackgroundProgressPerFrame(1);
    CommonLoading& loading = Enter(1);
    StepSeconds(0.95f);
    EXPECT_FALSE(loading.op.valid());
    StepSeconds(0.1f);
    EXPECT_TRUE(loading.op.valid());
}

TEST_F(CommonLoadingTest, TheMarkerTravelsAlongTheBar) {
    // The long wait keeps the load from moving the bar during the test.
    CommonLoading& loading = Enter(100);
    loading.posX = 398;
    struct Case {
        int percent;
        float x;
    };
    // The marker runs from -posX to posX: 25 per cent lies halfway between -398 and 0, at -199.
    // Coming after 100, it also shows that the marker can move back.
    for (const Case& c : std::vector<Case>{{0, -398}, {50, 0}, {100, 398}, {25, -199}}) {
        loading.SetLoadingPercentage(c.percent);
        EXPECT_FLOAT_EQ(loading.percent->localPosition().x, c.x) << c.percent;
        EXPECT_FLOAT_EQ(loading.percent->localPosition().y, 50);
        EXPECT_FLOAT_EQ(loading.pb->value(), c.percent / 100.f);
    }
}

}  // namespace
