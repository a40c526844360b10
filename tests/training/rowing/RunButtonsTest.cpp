// The small buttons of the rowing run screens: pause, continue and end with their object lists,
// the two music buttons that replace each other, and the hint.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIEventSystem.h"
#include "games/common/CommonGlobal.h"
#include "tests/support/EngineTest.h"
#include "training/rowing/BTRunButtons.h"

namespace {

using gamekit::CommonGlobal;

// No scene or back end is needed here: each button is built by hand and wired through its public
// fields.
class RunButtonsTest : public engine::testing::EngineTest {
protected:
    // The button's object gets a collider too, so that it can be clicked through the event system
    // like one in a scene.
    template <class Button>
    static Button& MakeButton(const char* name) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.AddComponent<engine::UIBoxCollider>();
        return object.AddComponent<Button>();
    }
    // The state is always given, so a later check proves a change and not a default.
    static engine::GameObject& MakeObject(const char* name, bool active) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.SetActive(active);
        return object;
    }
    static bool Click(engine::Component& button) { return engine::UIEventSystem::Click(button.gameObject()); }
};

TEST_F(RunButtonsTest, PauseAndContinueSetThePauseFlagAndTheEndButtonChangesNoFlag) {
    // The object named Both is put on both lists of the pause button to settle the order: hiding
    // runs after showing, so it ends up off.
    engine::GameObject& dialog = MakeObject("Dialog", false);
    engine::GameObject& bar = MakeObject("Bar", true);
    engine::GameObject& both = MakeObject("Both", true);
    auto& pause = MakeButton<rowing::BTButtonPause>("Pause");
    pause.showUI = {&dialog, &both};
    pause.hideUI = {&bar, &both};
    auto& resume = MakeButton<rowing::BTButtonContinue>("Continue");
    resume.showUI = {&bar};
    resume.hideUI = {&dialog};
    // The end button gets only a list to show. It opens the dialog and leaves the run as it is,
    // with start still set and over still clear.
    auto& over = MakeButton<rowing::BTButtonOver>("Over");
    over.showUI = {&dialog};
    // The flags are static, so they are reset first. start is raised afterwards, so that the end
    // button can be seen to leave it alone.
    CommonGlobal::InitData();
    CommonGlobal::start = true;

    ASSERT_TRUE(Click(pause));
    EXPECT_TRUE(CommonGlobal::pause);
    EXPECT_TRUE(dialog.activeSelf());
    EXPECT_FALSE(bar.activeSelf());
    EXPECT_FALSE(both.activeSelf()) << "an object on both lists ends up off";
    // Continue works on its own lists and does not undo those of pause, so it is wired here with
    // the dialog and the bar the other way round.
    ASSERT_TRUE(Click(resume));
    EXPECT_FALSE(CommonGlobal::pause);
    EXPECT_FALSE(dialog.activeSelf());
    EXPECT_TRUE(bar.activeSelf());
    ASSERT_TRUE(Click(over));
    EXPECT_TRUE(dialog.activeSelf());
    EXPECT_FALSE(CommonGlobal::pause);
    EXPECT_TRUE(CommonGlobal::start);
    EXPECT_FALSE(CommonGlobal::over);
}

TEST_F(RunButtonsTest, TheMusicButtonsSwapWithEachOther) {
    engine::GameObject& music = MakeObject("Music", true);
    auto& on = MakeButton<rowing::BTButtonVoiceOn>("On");
    auto& off = MakeButton<rowing::BTButtonVoiceOff>("Off");
    // Begins as it would with music playing: only one of the two buttons is visible.
    off.gameObject().SetActive(false);
    on.bgm = off.bgm = &music;
    // Each button's turn is the object of the other. A click hides the button itself and shows its
    // turn, so one of them is always there to press.
    on.turn = &off.gameObject();
    off.turn = &on.gameObject();

    // The names tell the state and not the action: the On button is seen while the music plays,
    // and pressing it turns the music off.
    ASSERT_TRUE(Click(on));
    EXPECT_FALSE(music.activeSelf());
    EXPECT_FALSE(on.gameObject().activeSelf());
    EXPECT_TRUE(off.gameObject().activeSelf());
    ASSERT_TRUE(Click(off));
    EXPECT_TRUE(music.activeSelf());
    EXPECT_TRUE(on.gameObject().activeSelf());
    EXPECT_FALSE(off.gameObject().activeSelf());
}

TEST_F(RunButtonsTest, TheHintButtonsShowAndHideTheHint) {
    engine::GameObject& hint = MakeObject("Hint", false);
    auto& show = MakeButton<rowing::BTButtonShowHit>("Show");
    auto& hide = MakeButton<rowing::BTButtonHideHit>("Hide");
    // Both buttons share one hint, so the second click undoes the first.
    show.hit = hide.hit = &hint;
    ASSERT_TRUE(Click(show));
    EXPECT_TRUE(hint.activeSelf());
    ASSERT_TRUE(Click(hide));
    EXPECT_FALSE(hint.activeSelf());
}

}  // namespace
