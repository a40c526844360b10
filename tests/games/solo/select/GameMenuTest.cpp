// The game menus the hall opens: each shows its own table of games as scene buttons of the game
// kit, and its back button and Escape lead back to the application scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/views/AppScene.h"
#include "engine/core/SceneManager.h"
#include "games/common/SceneButtons.h"
#include "games/solo/select/BikeMenus.h"
#include "games/solo/select/BoatGameSelectScene.h"
#include "tests/games/solo/common/SoloTest.h"

namespace {

using engine::SceneManager;
using soloselect::BikeMenus;
using soloselect::BoatGameSelectScene;

// A single table of expected menus drives the first two tests, which open each menu scene by name
// and either compare its buttons with the table or leave it and check the active scene. The last
// test clicks a button whose table entry has no event name. Scene changes are checked after a
// further step, since they need a frame to take effect.
class GameMenuTest : public SoloTest {
protected:
    struct Entry {
        std::string button;
        std::string scene;
        // Empty where the button carries no event name of its own.
        std::string event;
    };
    struct Menu {
        const char* name;
        std::vector<Entry> entries;
    };
    // The order of the entries counts, because buttons are matched by index in the order the scene
    // yields them. A game added to a menu needs its entry at the same place here.
    static std::vector<Menu> Menus() {
        return {
            {BoatGameSelectScene::kName,
             {{"SharkButton", BoatGameSelectScene::kSharkScene, BoatGameSelectScene::kSharkEvent},
              {"DragonBoatButton", BoatGameSelectScene::kDragonBoatScene,
               BoatGameSelectScene::kDragonBoatEvent},
              {"CityRowButton", BoatGameSelectScene::kCityRowScene, BoatGameSelectScene::kCityRowEvent},
              {"BumperBoatButton", BoatGameSelectScene::kBumperBoatScene,
               BoatGameSelectScene::kBumperBoatEvent},
              {"SoloRaceButton", BoatGameSelectScene::kSoloRaceScene, BoatGameSelectScene::kSoloRaceEvent}}},
            {BikeMenus::kCompetitionName,
             {{"CitySightseeingButton", BikeMenus::kCitySightseeingScene, ""},
              {"CyclingHallButton", BikeMenus::kCyclingHallScene, ""},
              {"ScenicRideButton", BikeMenus::kScenicRideScene, ""}}},
            {BikeMenus::kHappyName, {{"CitySightseeingButton", BikeMenus::kCitySightseeingScene, ""}}},
        };
    }
};

TEST_F(GameMenuTest, EveryMenuOffersItsOwnGamesAsSceneButtons) {
    for (const Menu& menu : Menus()) {
        SCOPED_TRACE(menu.name);
        StartScene(menu.name);
        // The search starts at Games, so scene buttons elsewhere in the menu do not enter the
        // count.
        const auto buttons = Named("Games")->GetComponentsInChildren<gamekit::CommonButtonToScene>();
        // This must stop the test on a mismatch, because the loop uses the button's index on the
        // entries.
        ASSERT_EQ(buttons.size(), menu.entries.size());
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(buttons[i]->name(), menu.entries[i].button);
            EXPECT_EQ(buttons[i]->sceneName, menu.entries[i].scene);
            EXPECT_EQ(buttons[i]->gamename, menu.entries[i].event);
        }
    }
}

TEST_F(GameMenuTest, TheBackButtonAndEscapeLeadBackToTheApplication) {
    for (const Menu& menu : Menus()) {
        SCOPED_TRACE(menu.name);
        StartScene(menu.name);
        PressKey(engine::KeyCode::Escape);
        Step();
        EXPECT_EQ(SceneManager::activeSceneName(), AppScene::kName);

        // The menu is opened afresh, as Escape has just left it.
        StartScene(menu.name);
        ASSERT_TRUE(Click("BackButton"));
        Step();
        EXPECT_EQ(SceneManager::activeSceneName(), AppScene::kName);
    }
}

TEST_F(GameMenuTest, TheBicycleMenusLeaveTheEventNameAsItWas) {
    // Set to a non-empty value first, so that a click which wrote the button's empty event name
    // would be noticed.
    AppGlobal::sportEvent = "单车竞赛";
    StartScene(BikeMenus::kCompetitionName);
    ASSERT_TRUE(Click("CitySightseeingButton"));
    EXPECT_EQ(AppGlobal::sportEvent, "单车竞赛");
}

}  // namespace
