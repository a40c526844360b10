// The hall's mode buttons, the start of every mode by the scene tables and the way back, the tabs,
// and the whole road from a stored login to a mode.

#include <string>
#include <vector>

#include "app/backend/SessionToken.h"
#include "app/kit/AppControl.h"
#include "app/state/AppPrefs.h"
#include "app/views/AppScene.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UISprite.h"
#include "tests/app/views/hall/HallTest.h"
#include "tests/support/http/WebSteps.h"

namespace {

using Kind = AppGlobal::DeviceType;
using Mode = AppGlobal::GameMode;
using State = HallControl::State;

// Follows the way from the hall into a mode's scene and back. The machine kind in
// AppGlobal::deviceType decides which mode buttons have a picture and are enabled, and together
// with the mode it decides which scene StartGame loads; a pair without a scene ends in a tip on
// the hall. Going back loads AppScene again and builds a new hall, so a hall pointer from before
// must be fetched anew, while the kind, the login and the machine's connection live outside the
// hall and stay.
std::string PictureOf(const GameModeButton& button) {
    return button.tweenTarget->GetComponent<engine::UISprite>()->spriteName();
}

// Back from a mode's scene (whose screens its own tests use) by loading the application scene, as
// every mode comes back.
bool LeaveModeScene() {
    // The call only asks for the change, which happens while frames are stepped. The second frame
    // lets the new scene's objects start before the caller uses them. This function is outside the
    // fixture, so it steps the loop itself.
    engine::SceneManager::LoadScene("AppScene");
    engine::Loop::Step(1.f / 60.f);
    engine::Loop::Step(1.f / 60.f);
    return engine::SceneManager::activeSceneName() == "AppScene";
}

TEST_F(HallTest, TheModeButtonsShowTheKindsPicturesAndAvailability) {
    struct Case {
        Kind kind;
        std::vector<std::string> pictures;
        // Buttons are enabled from the first one on, so 1 means that button 0 works and buttons 1
        // to 3 do not.
        int enabled;
        bool note;
    };
    // An empty picture name leaves the button blank. Bicycle has a picture and an enabled button
    // for its fourth mode too, although starting Coach there ends in the not-yet-open tip, as the
    // next test shows.
    const std::vector<Case> cases = {
        {Kind::Rowing, {"jichu", "changj", "lianwang", "jiaolian"}, 4, false},
        {Kind::Bicycle, {"bike_danxunlian", "bike_danyule", "bike_danjingji", "bike_jiaolian"}, 4, false},
        {Kind::SkiMachine, {"ski_danxunlian", "ski_danyule", "ski_danjingji", "ski_jiaolian"}, 4, false},
        {Kind::More, {"zonghegame", "", "", ""}, 1, false},
        {Kind::Treadmill, {"", "", "", ""}, 0, true},
        {Kind::None, {"", "", "", ""}, 0, true},
    };
    HallControl& view = StartHall();
    for (const Case& c : cases) {
        const std::string what = AppGlobal::DeviceTypeName(c.kind);
        AppGlobal::deviceType = c.kind;
        // Reads the kind set just above. The hall is the same for all cases, so pictures and the
        // note of the previous kind must be replaced, not added to.
        view.SetGameButton();
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(PictureOf(*view.gameButtons[i]), c.pictures[i]) << what << " " << i;
            EXPECT_EQ(view.gameButtons[i]->isEnabled(), static_cast<int>(i) < c.enabled) << what << " " << i;
        }
        EXPECT_EQ(Shown(view.nogameTips), c.note) << what;
    }
}

TEST_F(HallTest, EveryModeOfEveryKindLoadsItsSceneAndComesBack) {
    struct Case {
        Kind kind;
        Mode mode;
        const char* scene;  // "" : the mode is not offered
    };
    // Covers the four modes of each real kind. None has no scenes at all, so one mode stands for
    // it.
    const std::vector<Case> cases = {
        {Kind::Rowing, Mode::Base, "BoatBaseSceneSelect"},
        {Kind::Rowing, Mode::Single, "BoatGameSceneSelect"},
        {Kind::Rowing, Mode::Multi, "BoatGameDuoRenRoomScene"},
        {Kind::Rowing, Mode::Coach, "BCSelectScene"},
        {Kind::Bicycle, Mode::Base, "BikeTrainSelectScene"},
        {Kind::Bicycle, Mode::Single, "BikeHappySelectScene"},
        {Kind::Bicycle, Mode::Multi, "BikeCompetionSelectScene"},
        {Kind::Bicycle, Mode::Coach, ""},
        {Kind::SkiMachine, Mode::Base, "SkiFreeExerciseScene"},
        {Kind::SkiMachine, Mode::Single, "GSSJLoadingScene"},
        {Kind::SkiMachine, Mode::Multi, "SKILoadingScene"},
        {Kind::SkiMachine, Mode::Coach, "SkiClassSelectScene"},
        {Kind::Treadmill, Mode::Base, ""},
        {Kind::Treadmill, Mode::Single, ""},
        {Kind::Treadmill, Mode::Multi, ""},
        {Kind::Treadmill, Mode::Coach, ""},
        {Kind::More, Mode::Base, "TamsuLoadingScene"},
        {Kind::More, Mode::Single, ""},
        {Kind::More, Mode::Multi, ""},
        {Kind::More, Mode::Coach, ""},
        {Kind::None, Mode::Base, ""},
    };
    StartHall();
    for (const Case& c : cases) {
        const std::string what = AppGlobal::DeviceTypeName(c.kind) + "/" + AppGlobal::GameModeName(c.mode);
        AppGlobal::deviceType = c.kind;
        // The event name and the automatic scan are put back before each start. What is found
        // afterwards was then set by this start and not left over from the last one.
        AppGlobal::sportEvent.clear();
        plugin->link().SetAutoScan(false);
        // The hall is asked for anew in each round, because coming back from a scene has replaced
        // the one used before.
        hall().StartGame(c.mode);
        // The event name is the mode's, also when the mode turns out to have no scene.
        EXPECT_EQ(AppGlobal::sportEvent, AppGlobal::GameModeName(c.mode)) << what;
        EXPECT_EQ(hall().igameMode, static_cast<int>(c.mode)) << what;
        Step();
        if (std::string(c.scene).empty()) {
            EXPECT_EQ(TipText(), "该功能暂未开放") << what;
            EXPECT_EQ(engine::SceneManager::activeSceneName(), "AppScene") << what;
            // A start that fails must not switch the automatic scan on; it is turned on just when
            // a scene is really loaded.
            EXPECT_FALSE(plugin->link().autoScan()) << what;
            CloseTip();
            continue;
        }
        EXPECT_EQ(engine::SceneManager::activeSceneName(), c.scene) << what;
        EXPECT_TRUE(plugin->link().autoScan()) << what;
        EXPECT_EQ(AppGlobal::deviceType, c.kind) << what;
        ASSERT_TRUE(LeaveModeScene()) << what;
        // AppScene has to bring up a hall again, or the next round would have nothing to start
        // from.
        ASSERT_NE(HallControl::Instance.get(), nullptr) << what;
        EXPECT_EQ(AppGlobal::deviceType, c.kind) << what;
    }
}

TEST_F(HallTest, TheTabsShowTheirMainViewsInPlaceOfTheHall) {
    struct Case {
        const char* tab;
        std::string view;
    };
    const std::vector<Case> cases = {{"SportsTab", "HallView"},
                                     {"RankTab", "RankView"},
                                     {"ClassTab", "ClassView"},
                                     {"PersonalTab", "PersonalView"}};
    for (const Case& c : cases) {
        // Three of the tabs replace the hall, so each case begins with a new one.
        HallControl& view = StartHall();
        engine::Transform* tabs = view.transform().Find("Content/Tabs");
        ASSERT_NE(tabs, nullptr);
        // The tab of the view on screen is marked before anything is pressed, and the others are
        // not.
        EXPECT_EQ(tabs->Find(c.tab)->gameObject().GetComponent<FunctionButton>()->isSelected,
                  std::string(c.tab) == "SportsTab");
        // The address is kept to tell the same hall from a new one with the same name.
        engine::GameObject* hallObject = &view.gameObject();
        ASSERT_TRUE(Click(tabs->Find(c.tab)->gameObject())) << c.tab;
        Step();
        AppControl& control = *AppControl::Instance.get();
        ASSERT_NE(control.currentView(), nullptr) << c.tab;
        EXPECT_EQ(control.currentView()->name(), c.view) << c.tab;
        // Tabs take the place of the current view and leave no earlier view to go back to.
        EXPECT_TRUE(control.lastViews().empty()) << c.tab;
        // The hall's own tab keeps the hall that is shown.
        if (c.view == "HallView") {
            EXPECT_EQ(control.currentView(), hallObject);
        }
    }
}

TEST_F(HallTest, ATabWithoutTheApplicationControllerDoesNothing) {
    engine::GameObject& object = engine::GameObject::Create("Tab");
    // The bare object gets a collider so that the click has something to hit.
    object.AddComponent<engine::UIBoxCollider>();
    auto& tab = object.AddComponent<FunctionButton>();
    tab.function = FunctionButton::Function::Rank;
    Step();
    // True says that the click was delivered, so the tab's handler did run and found no controller
    // to call.
    EXPECT_TRUE(Click(tab));
    Step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "");
}

// From a stored login through the rowing machine's button, the scan, the bind and target
// training's button to its scene, and back to a hall that still knows the machine.
TEST_F(HallTest, FromAStoredLoginToTargetTraining) {
    server.Answer(Script("CheckUserLogin"), {200, LoginReply("72")});
    // A pointer and not a reference, since it must be set to another hall after the mode.
    HallControl* view = &StartHallWithStoredLogin();
    ASSERT_TRUE(engine::testing::StepWebUntil([] { return AppGlobal::userid == kUserid; }));

    ASSERT_TRUE(Click(*view->deviceButtons[0]));
    // Covers the half second before the scan and leaves time for the machine to be found.
    StepSeconds(3.f);
    ASSERT_EQ(RowNames(), std::vector<std::string>{kRowingName});
    ASSERT_TRUE(BindRow(kRowingAddress));
    // The game panel appears on the frame after the bind, and its button can be pressed only once
    // it is shown.
    Step();
    ASSERT_TRUE(Shown(view->gameView));
    ASSERT_TRUE(view->gameButtons[0]->isEnabled());
    ASSERT_TRUE(Click(*view->gameButtons[0]));
    Step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "BoatBaseSceneSelect");
    EXPECT_EQ(AppGlobal::sportEvent, "Base");
    EXPECT_EQ(AppGlobal::deviceType, Kind::Rowing);
    EXPECT_TRUE(plugin->link().autoScan());
    // Changing to the mode's scene must not drop the machine, since the mode needs it.
    EXPECT_TRUE(KelvoGlobal::connect);

    ASSERT_TRUE(LeaveModeScene());
    // The hall from before went with its scene, so the old pointer must not be used from here on.
    view = HallControl::Instance.get();
    ASSERT_NE(view, nullptr);
    Step();
    // The new hall takes its state from the connection that is still up; no kind is chosen and no
    // bind is made after the return.
    EXPECT_EQ(view->state, State::Binded);
    EXPECT_TRUE(view->deviceButtons[0]->isSelected);
    EXPECT_EQ(AppGlobal::userid, kUserid);
}

}  // namespace
