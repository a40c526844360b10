// The whole road of the shark escape against the stand-in back end and the simulated rowing
// machine: from the hall through the rowing game menu and the level select into the first level,
// rowed to a win; the level it opens is saved, and the select scene, visited again, opens the
// second level, which loads.

#include <gtest/gtest.h>

#include "app/state/AppGlobal.h"
#include "app/state/AppPrefs.h"
#include "app/views/AppScene.h"
#include "app/views/HallButtons.h"
#include "app/views/HallControl.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UISprite.h"
#include "games/common/CommonGlobal.h"
#include "games/solo/select/BoatGameSelectScene.h"
#include "games/solo/shark/BSBoatControl.h"
#include "games/solo/shark/BSGlobal.h"
#include "games/solo/shark/BSSharkControl.h"
#include "games/solo/shark/SharkScenes.h"
#include "tests/games/solo/shark/SharkTest.h"
#include "tests/support/HallBinding.h"
#include "tests/support/http/WebSteps.h"

namespace {

using engine::SceneManager;
using gamekit::CommonGlobal;

class SharkRoadTest : public SharkTest {
protected:
    // The hall of a logged-in user with the simulated rowing machine bound, as a user gets there.
    static void HallWithRowingMachine() { engine::testing::BindMachineInHall(0, kRowingAddress); }
    static bool SceneIs(const char* name) { return SceneManager::activeSceneName() == name; }
    static bool StepToScene(const char* name) {
        return engine::Loop::StepUntil([name] { return SceneIs(name); }, 600);
    }
    static std::string LevelSprite(const std::string& level) {
        return Named("ButtonList/" + level)->GetComponent<engine::UISprite>()->spriteName();
    }
};

TEST_F(SharkRoadTest, FromTheHallTheFirstLevelIsRowedToAWinAndTheSecondOpens) {
    HallWithRowingMachine();
    HallControl& hall = *HallControl::Instance.get();
    ASSERT_TRUE(engine::UIEventSystem::Click(hall.gameButtons[1]->gameObject()));
    ASSERT_TRUE(StepToScene(soloselect::BoatGameSelectScene::kName));

    ASSERT_TRUE(Click("SharkButton"));
    EXPECT_EQ(AppGlobal::sportEvent, "鲨口脱险");
    ASSERT_TRUE(StepToScene(shark::SharkScenes::select));
    ASSERT_TRUE(engine::testing::StepWebUntil([] { return Shown("ButtonList"); }));
    EXPECT_EQ(LevelSprite("Level2"), "cong1");
    ASSERT_TRUE(Click("Level1"));
    ASSERT_TRUE(StepToScene(shark::SharkScenes::loading));
    ASSERT_TRUE(StepToScene(shark::SharkScenes::levels[0]));

    // Rowing steadily from the go: 24 strokes a minute at a pull of 50 (3.55 m/s, a level of 6).
    plugin->rowing().SetPullForce(50);
    plugin->rowing().SetStrokeRate(24);
    ASSERT_TRUE(engine::Loop::StepUntil([] { return CommonGlobal::over; }, 60 * 120));
    EXPECT_TRUE(shark::BSGlobal::isWin);
    const auto* boat = Named("Boat")->GetComponent<shark::BSBoatControl>();
    EXPECT_EQ(boat->index, 0);  // a whole lap: past the last node, back on the way to node 0
    EXPECT_GT(KelvoGlobal::playerStatistics.Distance, 100);
    Step();
    EXPECT_TRUE(Shown("Success"));
    EXPECT_TRUE(Shown("CommonResultPanel"));
    EXPECT_FALSE(Shown("BleConnect"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(StoredLevel(), 1);

    ASSERT_TRUE(Click("SelectButton"));
    ASSERT_TRUE(StepToScene(shark::SharkScenes::select));
    ASSERT_TRUE(engine::testing::StepWebUntil([] { return Shown("ButtonList"); }));
    EXPECT_EQ(shark::BSGlobal::lockLevel, 1);
    EXPECT_EQ(LevelSprite("Level2"), "cong");
    EXPECT_EQ(LevelSprite("Level3"), "heliu1");
    ASSERT_TRUE(Click("Level2"));
    ASSERT_TRUE(StepToScene(shark::SharkScenes::levels[1]));
    Step();
    EXPECT_EQ(AppGlobal::sportEvent, "鲨口脱险");
    EXPECT_FALSE(CommonGlobal::over);
}

TEST_F(SharkRoadTest, EscapeLeadsBackFromTheMenusAndOpensTheExitDialogInAGame) {
    StartScene(soloselect::BoatGameSelectScene::kName);
    PressKey(engine::KeyCode::Escape);
    Step();
    EXPECT_TRUE(SceneIs(AppScene::kName));

    StartScene(shark::SharkScenes::select);
    PressKey(engine::KeyCode::Escape);
    Step();
    EXPECT_TRUE(SceneIs(soloselect::BoatGameSelectScene::kName));

    StartScene(shark::SharkScenes::levels[0]);
    StepSeconds(3);
    PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(Shown("CommonExitDialog"));
    EXPECT_TRUE(CommonGlobal::pause);
    ASSERT_TRUE(Click("CommonExitDialog/CancelButton"));
    EXPECT_FALSE(CommonGlobal::pause);
    // OK shows the result panel, whose page button leaves for the hall and ends the stage.
    PressKey(engine::KeyCode::Escape);
    ASSERT_TRUE(Click("CommonExitDialog/OKButton"));
    EXPECT_TRUE(Shown("CommonResultPanel"));
    EXPECT_FALSE(Shown("Success") || Shown("Fail"));
    ASSERT_TRUE(Click("CommonResultPanel/PageButton"));
    EXPECT_TRUE(StepToScene(AppScene::kName));
}

}  // namespace
