// The city select scene and the loading scene: the key selection that stops at both ends, Return
// and joystick button 0, the buttons' looks on hover and selection, the loading scene's own scene
// when no city is named, and the screen scaling at 1280 × 720.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "app/kit/ResizeUI.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/UISprite.h"
#include "games/solo/citycycling/CSButtons.h"
#include "games/solo/citycycling/CSGameGlobal.h"
#include "games/solo/citycycling/CSSelectSceneControl.h"
#include "games/solo/citycycling/CityScenes.h"
#include "games/solo/select/BikeMenus.h"
#include "tests/games/solo/citycycling/CityTest.h"

namespace {

using citycycling::CityScenes;
using citycycling::CSGameGlobal;
using citycycling::CSSelectSceneControl;

// These helpers look the scene up afresh on each call, through the control's Instance or an object
// path, and dereference what they find. They therefore need StartScene(CityScenes::select) to have
// run first, and after a scene change they must not be used with paths of the scene that was left.
class SelectTest : public CityTest {
protected:
    static CSSelectSceneControl& Select() { return *CSSelectSceneControl::Instance.get(); }
    // Gives one flag per button in the order of the control's list, so comparing the whole vector
    // proves both that the right button is on and that the others are off.
    static std::vector<bool> Selected() {
        std::vector<bool> selected;
        for (const auto& button : Select().buttons) selected.push_back(button->isSelected);
        return selected;
    }
    static std::string SpriteOf(const std::string& button) {
        return Named("UI Root/Screen/Buttons/" + button)->GetComponent<engine::UISprite>()->spriteName();
    }
    static KelvoButtonBase& Button(const std::string& name) {
        return *Named("UI Root/Screen/Buttons/" + name)->GetComponent<KelvoButtonBase>();
    }
};

TEST_F(SelectTest, TheKeysMoveTheSelectionAndStopAtBothEnds) {
    StartScene(CityScenes::select);
    EXPECT_EQ(Named("UI Root/Screen/UsernameLabel")->GetComponent<engine::UILabel>()->text(),
              "骑手[[]b]小王");
    EXPECT_EQ(Selected(), (std::vector<bool>{true, false, false, false}));
    // The selection is already at index 0, so this press must leave it there; wrapping round would
    // give 3.
    PressKey(engine::KeyCode::LeftArrow);
    EXPECT_EQ(Select().index, 0);
    PressKey(engine::KeyCode::D);
    PressKey(engine::KeyCode::RightArrow);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, true, false}));
    // From index 2, D goes to 3 and the right arrow then has nowhere to go; wrapping round would
    // show up as 0.
    PressKey(engine::KeyCode::D);
    PressKey(engine::KeyCode::RightArrow);
    EXPECT_EQ(Select().index, 3);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false, true}));
    PressKey(engine::KeyCode::A);
    EXPECT_EQ(Select().index, 2);
}

TEST_F(SelectTest, ReturnOpensTheSelectedCityThroughTheLoadingScene) {
    StartScene(CityScenes::select);
    PressKey(engine::KeyCode::RightArrow);
    PressKey(engine::KeyCode::Return);
    // The name is set in the same step as the key press, before the loading scene is awaited. One
    // move right from index 0 makes it cities[1].
    EXPECT_EQ(CSGameGlobal::gameSceneName, CityScenes::cities[1]);
    ASSERT_TRUE(StepToScene(CityScenes::loading, 5));
    // The loading scene must still be up after 0.9 seconds, so a city that opened at once would
    // fail here.
    StepSeconds(0.9f);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), CityScenes::loading);
    ASSERT_TRUE(StepToScene(CityScenes::cities[1], 12));
    EXPECT_EQ(CSGameGlobal::gameSceneName, CityScenes::cities[1]);  // it stays set
}

TEST_F(SelectTest, JoystickButtonZeroRunsTheExitButtonWithResistanceZero) {
    ASSERT_TRUE(ConnectBicycle());
    StartScene(CityScenes::select);
    // Three moves from index 0 reach index 3, the last button, which leads to the competition
    // scene instead of a city.
    for (int i = 0; i < 3; ++i) PressKey(engine::KeyCode::RightArrow);
    // Drops the calls recorded while connecting and opening the scene, so the count of exactly one
    // below belongs to the button press.
    plugin->record().Clear();
    engine::Input::SetJoystickButton(1, 0, true);
    Step();
    engine::Input::SetJoystickButton(1, 0, false);
    ASSERT_EQ(plugin->record().CountOf("SetResistance"), 1u);
    EXPECT_EQ(std::get<std::int32_t>(plugin->record().CallsTo("SetResistance")[0].args.at(0)), 0);
    ASSERT_TRUE(StepToScene(soloselect::BikeMenus::kCompetitionName, 5));
}

TEST_F(SelectTest, AClickSelectsTheButtonItRuns) {
    StartScene(CityScenes::select);
    ASSERT_TRUE(Click("UI Root/Screen/Buttons/City3"));
    // The object names count from 1 and the indices from 0, so City3 is index 2.
    EXPECT_EQ(Select().index, 2);
    EXPECT_EQ(CSGameGlobal::gameSceneName, CityScenes::cities[2]);
    ASSERT_TRUE(StepToScene(CityScenes::cities[2], 80));
}

TEST_F(SelectTest, TheSelectedButtonIgnoresHoverAndRegainsItsLookWhenDeselected) {
    StartScene(CityScenes::select);
    KelvoButtonBase& first = Button("City1");
    EXPECT_EQ(SpriteOf("City1"), "city_bj_press");  // the press sprite marks the selection
    // CallMethod takes its argument by pointer, so both hover states are kept in named variables
    // that outlive the calls.
    const std::any in = true;
    const std::any out = false;
    first.CallMethod("OnHover", &in);
    EXPECT_EQ(SpriteOf("City1"), "city_bj_press");

    KelvoButtonBase& second = Button("City2");
    second.CallMethod("OnHover", &in);
    EXPECT_EQ(SpriteOf("City2"), "city_qd_hover");
    // The sprite changes at once but the scale is animated, so it is compared after 0.3 seconds.
    StepSeconds(0.3f);
    EXPECT_EQ(second.transform().localScale(), second.hoverScale);
    second.CallMethod("OnHover", &out);
    EXPECT_EQ(SpriteOf("City2"), "city_qd");
    StepSeconds(0.3f);
    EXPECT_EQ(second.transform().localScale(), second.initScale);

    // Moves the selection from City1 to City2. The first button must get back its plain sprite,
    // scale and position, while the second takes the press sprite and is shifted by its offset.
    PressKey(engine::KeyCode::RightArrow);
    StepSeconds(0.3f);
    EXPECT_EQ(SpriteOf("City1"), "city_bj");
    EXPECT_EQ(first.transform().localScale(), first.initScale);
    EXPECT_EQ(first.transform().localPosition(), first.initPosition);
    EXPECT_EQ(SpriteOf("City2"), "city_qd_press");
    EXPECT_EQ(second.transform().localPosition(), second.initPosition + second.offset);

    // Switching a button off animates its look to the disabled one.
    Button("City3").SetIsEnabled(false);
    EXPECT_EQ(SpriteOf("City3"), "");
    Step();
    const auto* widget = Button("City3").GetComponent<engine::UIWidget>();
    // After one frame the red is still above that of the disabled colour, which shows a gradual
    // change; a jump would already be equal here.
    EXPECT_GT(widget->color().r, Button("City3").disableColore.r);
    StepSeconds(0.3f);
    EXPECT_EQ(widget->color(), Button("City3").disableColore);
}

TEST_F(SelectTest, TheLoadingSceneWithoutACityOpensItsOwnScene) {
    // The name is static and may still hold a city chosen by an earlier test.
    CSGameGlobal::gameSceneName.clear();
    StartScene(CityScenes::loading);
    StepSeconds(0.9f);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), CityScenes::loading);
    ASSERT_TRUE(StepToScene(CityScenes::select, 12));
}

TEST_F(SelectTest, TheScreenIsScaledToTheWindowOnlyWhenItsSizeChanges) {
    // The size is set before the scene starts, so the first scaling already uses it: 1280 / 1920
    // and 720 / 1080 both give 0.6667, and z stays 1.
    engine::Screen::SetResolution(1280, 720);
    StartScene(CityScenes::select);
    engine::Transform& screen = Named("UI Root/Screen")->transform();
    EXPECT_NEAR(screen.localScale().x, 0.6667f, 1e-3f);
    EXPECT_NEAR(screen.localScale().y, 0.6667f, 1e-3f);
    EXPECT_EQ(screen.localScale().z, 1);
    // A scale of 2 fits neither window size, so it serves as a marker: if it survives three
    // frames, nothing was recomputed, and the new resolution must then replace it with 1.
    screen.SetLocalScale(engine::Vector3(2, 2, 2));
    StepFrames(3);
    EXPECT_EQ(screen.localScale(), engine::Vector3(2, 2, 2));  // not recomputed
    engine::Screen::SetResolution(1920, 1080);
    Step();
    EXPECT_EQ(screen.localScale(), engine::Vector3(1, 1, 1));
}

}  // namespace
