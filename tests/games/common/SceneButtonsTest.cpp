// The scene and page buttons in a game scene: reload, the back button's four modes, the exit
// dialog's cancel and OK, the not-open notice, the page button ending every registered stage, the
// scene button directly and through the scene's bundle, the share of the drawn frame, and the
// games' own back button.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/kit/DownloadABControl.h"
#include "app/kit/TipsControl.h"
#include "app/state/AppGlobal.h"
#include "app/views/AppTemplates.h"
#include "engine/bundle/BundleFile.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/image/Picture.h"
#include "engine/image/ScreenCapture.h"
#include "engine/ui/UIBoxCollider.h"
#include "games/common/CommonButtonWXShare.h"
#include "games/common/CommonGlobal.h"
#include "games/common/KitScenes.h"
#include "games/common/SceneButtons.h"
#include "games/common/StageEndFlags.h"
#include "tests/games/common/KitTest.h"

namespace {

using engine::GameObject;
using gamekit::CommonGlobal;

// Two stage controllers' end flags, registered as the stage controllers register theirs.
bool firstStageOver = false;
bool secondStageOver = false;
// A namespace-scope constant registers its flag while the program starts, before a test runs. It
// takes the flag defined above it in the same file, so that order has to stay.
const gamekit::StageEndFlag registerFirst{firstStageOver};
const gamekit::StageEndFlag registerSecond{secondStageOver};
// The same flag goes in twice on purpose, so that the registry meets a duplicate at start-up as
// well as inside a test.
const gamekit::StageEndFlag registerFirstAgain{firstStageOver};

// Builds small scenes around a single button. PlaceButton lays out the objects under fixed names,
// WireLists hangs two of them on the button's lists, and States reads back which are shown. Before
// a click the states are {false, true, false, false}, so a switched pair of lists reads {true,
// false, false, false}.
class SceneButtonsTest : public KitTest {
protected:
    // The end flags are globals and outlive a test. Without this reset, the page button test that
    // expects no stage to end would see the flags another test had set in the same process.
    void SetUp() override {
        KitTest::SetUp();
        firstStageOver = secondStageOver = false;
    }

    // A button of type T on a touchable object under the widget root, with two objects to show
    // and hide and an exit dialog beside it.
    template <class T>
    static T& PlaceButton(const std::function<void(T&)>& wire = {}) {
        // The callable is captured by value, so the scene's build does not depend on the life of
        // the parameter. It runs after the objects are made, which is why a wire function may
        // already look up "Hidden" by name.
        StartScene([wire](engine::Transform& ui) {
            GameObject& hidden = GameObject::Create("Hidden", &ui);
            hidden.SetActive(false);
            GameObject::Create("Shown", &ui);
            GameObject::Create("ExitDialog", &ui).SetActive(false);
            GameObject::Create("DataDialog", &ui).SetActive(false);
            GameObject& button = GameObject::Create("Button", &ui);
            button.AddComponent<engine::UIBoxCollider>();
            T& component = button.AddComponent<T>();
            // The default argument is an empty std::function, and calling that throws.
            if (wire)
                wire(component);
        });
        // The component is looked up again in the started scene. The reference lasts no longer
        // than that scene, so take a new one after a reload or another PlaceButton.
        return *At("Button").GetComponent<T>();
    }
    // The order is hidden, shown, exit dialog, data dialog. The expected vectors in the tests are
    // written in the same order.
    static std::vector<bool> States() {
        return {Shown("Hidden"), Shown("Shown"), Shown("ExitDialog"), Shown("DataDialog")};
    }
    template <class T>
    static void WireLists(T& button) {
        // The lists hold pointers to objects of the running scene, so this is called after
        // PlaceButton has returned.
        button.showUI = {&At("Hidden")};
        button.hideUI = {&At("Shown")};
    }
};

TEST_F(SceneButtonsTest, AgainReloadsTheActiveSceneByItsBuildIndex) {
    PlaceButton<gamekit::CommonButtonAgain>();
    // The reference turns false once its object is destroyed. It is what tells a reload from a
    // click that did nothing, since index, name and a visible button would be the same in both
    // cases.
    const engine::Ref<GameObject> before = &At("Button");
    const int index = engine::SceneManager::activeSceneIndex();
    ASSERT_TRUE(Click("Button"));
    // The click asks for the load, and the scene changes during the next step.
    Step();
    EXPECT_FALSE(before);
    EXPECT_EQ(engine::SceneManager::activeSceneIndex(), index);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), kScene);
    EXPECT_TRUE(Shown("Button"));
}

// Runs the same button through modes 0 to 3 and compares scene, pause, quit request and shown
// objects with one row for each mode.
TEST_F(SceneButtonsTest, TheBackButtonByItsMode) {
    struct Case {
        std::int32_t times;
        std::string sceneAfter;
        bool paused;
        bool quits;
        std::vector<bool> states;  // hidden, shown, exit dialog, data dialog
    };
    // Mode 0 leaves the scene, so its states are empty and not compared. Mode 1 pauses, switches
    // the lists and opens the dialog. Mode 2 requests the quit and leaves the four objects as they
    // started. Mode 3 switches the lists without pausing.
    const std::vector<Case> cases = {
        {0, kOtherScene, false, false, {}},
        {1, kScene, true, false, {true, false, true, false}},
        {2, kScene, false, true, {false, true, false, false}},
        {3, kScene, false, false, {true, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.times);
        // Pause and the quit request live outside the scene. Mode 1 sets the first and mode 2 the
        // second, and the row after each of them expects it to be false again.
        CommonGlobal::InitData();
        engine::Application::Reset();
        PlaceButton<gamekit::CommonButtonBack>([&](gamekit::CommonButtonBack& back) {
            back.times = c.times;
            back.sceneName = kOtherScene;
        });
        auto& back = *At("Button").GetComponent<gamekit::CommonButtonBack>();
        // The dialog and the lists are set after the start, when their objects can be found in the
        // running scene.
        back.exitDialog = &At("ExitDialog");
        WireLists(back);
        ASSERT_TRUE(Click("Button"));
        Step();
        EXPECT_EQ(engine::SceneManager::activeSceneName(), c.sceneAfter);
        EXPECT_EQ(CommonGlobal::pause, c.paused);
        EXPECT_EQ(engine::Application::quitRequested(), c.quits);
        if (!c.states.empty()) {
            EXPECT_EQ(States(), c.states);
        }
    }
}

// Follows one dialog through open, cancel, open again and OK. The back button and the cancel
// button change the same pause flag and the same Hud in opposite directions.
TEST_F(SceneButtonsTest, TheExitDialogPausesResumesAndConfirms) {
    StartScene([](engine::Transform& ui) {
        GameObject& dialog = *engine::Templates::Instantiate(gamekit::KitTemplates::exitDialog, &ui);
        GameObject& data = GameObject::Create("DataDialog", &ui);
        data.SetActive(false);
        GameObject& hud = GameObject::Create("Hud", &ui);
        GameObject& back = GameObject::Create("BackButton", &ui);
        back.AddComponent<engine::UIBoxCollider>();
        auto& open = back.AddComponent<gamekit::CommonButtonBack>();
        open.times = gamekit::CommonButtonBack::OpenExitDialog;
        open.exitDialog = &dialog;
        // The Hud goes into the hide list here and into the cancel button's show list below. With
        // one of the two missing it would stay hidden after a cancel, or never hide.
        open.hideUI = {&hud};
        auto* cancel = dialog.transform().Find("CancelButton")->GetComponent<gamekit::CommonButtonCancel>();
        cancel->showUI = {&hud};  // the mirror of the back button's lists
        dialog.transform().Find("OKButton")->GetComponent<gamekit::CommonButtonOK>()->dataDialog = &data;
    });
    // No step comes between the click and the checks: pause, dialog and lists change within the
    // click itself.
    ASSERT_TRUE(Click("BackButton"));
    EXPECT_TRUE(CommonGlobal::pause);
    EXPECT_TRUE(Shown("CommonExitDialog"));
    EXPECT_FALSE(Shown("Hud"));
    EXPECT_EQ(At("CommonExitDialog/Label").GetComponent<engine::UILabel>()->text(), "是否确定退出?");
    EXPECT_EQ(At("CommonExitDialog/CancelButton/Label").GetComponent<engine::UILabel>()->text(), "取消");

    ASSERT_TRUE(Click("CommonExitDialog/CancelButton"));
    EXPECT_FALSE(CommonGlobal::pause);
    EXPECT_FALSE(Shown("CommonExitDialog"));
    EXPECT_TRUE(Shown("Hud"));

    // Cancel has closed the dialog, so it has to be opened again before its OK button can be
    // clicked.
    ASSERT_TRUE(Click("BackButton"));
    ASSERT_TRUE(Click("CommonExitDialog/OKButton"));
    EXPECT_FALSE(Shown("CommonExitDialog"));
    EXPECT_TRUE(Shown("DataDialog"));
    EXPECT_TRUE(CommonGlobal::pause);  // the end is confirmed on the data dialog
}

TEST_F(SceneButtonsTest, NotOpenShowsItsNotice) {
    PlaceButton<gamekit::CommonButtonNotOpen>([](auto& button) { button.label = &At("Hidden"); });
    ASSERT_TRUE(Click("Button"));
    EXPECT_TRUE(Shown("Hidden"));
}

TEST_F(SceneButtonsTest, ThePageButtonWithIdOneEndsEveryRegisteredStageAndLeaves) {
    // The families linked into this binary register their flags too; a flag registered again
    // (the first one is, at start-up as well) counts once.
    const std::size_t registered = gamekit::StageEndFlags::count();
    // Registering is by the flag's identity, so the count taken just before must not grow.
    gamekit::StageEndFlags::Register(firstStageOver);
    EXPECT_EQ(gamekit::StageEndFlags::count(), registered);
    auto& page = PlaceButton<gamekit::CommonButtonToPage>([](auto& button) { button.id = 1; });
    WireLists(page);
    ASSERT_TRUE(Click("Button"));
    // The button was given neither flag. It reaches both through the registry, which is how one
    // button can end stages it knows nothing about.
    EXPECT_TRUE(firstStageOver);
    EXPECT_TRUE(secondStageOver);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false, false}));  // before the load takes effect
    Step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "AppScene");
}

TEST_F(SceneButtonsTest, ThePageButtonWithAnotherIdOnlySwitchesItsLists) {
    // Id 2 takes the other branch: the lists still switch, but no flag is set and no scene is
    // loaded. The step below gives a wrongly requested load the time to show itself.
    auto& page = PlaceButton<gamekit::CommonButtonToPage>([](auto& button) { button.id = 2; });
    WireLists(page);
    ASSERT_TRUE(Click("Button"));
    Step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), kScene);
    EXPECT_FALSE(firstStageOver || secondStageOver);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(SceneButtonsTest, TheSceneButtonSetsTheEventAndLoadsTheScene) {
    struct Case {
        std::string gamename;
        std::string eventAfter;
    };
    // The first row's name replaces "Single" as the event. The second row has an empty name, which
    // leaves the event as it was while the scene still loads.
    for (const Case& c : std::vector<Case>{{"城市划船", "城市划船"}, {"", "Single"}}) {
        // The event is set anew for each row. Otherwise the second row would start with the first
        // row's name and could not show that "Single" survives.
        AppGlobal::sportEvent = "Single";
        PlaceButton<gamekit::CommonButtonToScene>([&](auto& button) {
            button.sceneName = kOtherScene;
            button.gamename = c.gamename;
        });
        ASSERT_TRUE(Click("Button"));
        Step();
        EXPECT_EQ(AppGlobal::sportEvent, c.eventAfter);
        EXPECT_EQ(engine::SceneManager::activeSceneName(), kOtherScene);
    }
}

// Clicks the same wiring twice, first with no bundle on disk and then with one, and so covers the
// download question as well as the load.
TEST_F(SceneButtonsTest, TheSceneButtonGoesThroughTheScenesBundle) {
    constexpr const char* kBundleScene = "CityRowScene";
    // The packed scene below names this template, so it has to be registered before the bundle's
    // scene is entered and its object built.
    engine::Templates::Register("CityRowBoat", [](engine::Transform* parent) -> GameObject& {
        return GameObject::Create("CityRowBoat", parent);
    });
    auto wire = [&](gamekit::CommonButtonToScene& button) {
        button.sceneName = kBundleScene;
        button.gamename = "城市划船";
        button.subpath = "boat/";
        button.abname = "cityrow.bundle";
        button.abcontrol = &GameObject::Create("SceneButtons").AddComponent<DownloadABControl>();
        // The question appears on the tips view, and the test reads it through
        // TipsControl::Instance, so the scene needs this view.
        engine::Templates::Instantiate(AppTemplates::tipsView, &ui());
    };

    // Not downloaded yet: the user is asked first.
    PlaceButton<gamekit::CommonButtonToScene>(wire);
    ASSERT_TRUE(Click("Button"));
    Step();
    ASSERT_NE(TipsControl::Instance.get(), nullptr);
    EXPECT_TRUE(TipsControl::Instance->downloadView->activeSelf());
    // The text is a fixed beginning followed by the button's gamename.
    EXPECT_EQ(TipsControl::Instance->downloadLabel->text(), "是否要下载 城市划船");
    EXPECT_EQ(engine::SceneManager::activeSceneName(), kScene);

    // Downloaded: the bundle is loaded and its scene entered.
    const std::string file = AppGlobal::abSavePath + "boat/cityrow.bundle";
    // The file lies where the button looks for it: save path, then subpath "boat/", then abname
    // "cityrow.bundle". The name inside the bundle must equal the button's sceneName.
    ASSERT_TRUE(engine::Files::WriteAtomically(
        file, engine::BundleFile::Pack({{kBundleScene, {{"CityRowBoat", ""}}}})));
    PlaceButton<gamekit::CommonButtonToScene>(wire);
    ASSERT_TRUE(Click("Button"));
    // Loading a bundle takes an unknown number of frames, so the loop runs until the scene is
    // active, with 10 as the bound at which it gives up and the test fails.
    ASSERT_TRUE(
        engine::Loop::StepUntil([&] { return engine::SceneManager::activeSceneName() == kBundleScene; }, 10));
    EXPECT_NE(GameObject::Find("CityRowBoat"), nullptr);
    EXPECT_EQ(AppGlobal::sportEvent, "城市划船");
}

// A frame as a front end would hand it over: a colour per quarter of the screen.
std::shared_ptr<engine::Picture> DrawnFrame(std::uint8_t shade) {
    // The size is the screen's at the moment of the call, so the resolution has to be set first.
    auto frame = std::make_shared<engine::Picture>(engine::Screen::width(), engine::Screen::height(),
                                                   engine::PictureFormat::RGB24);
    // Red tells left from right and green tells the halves in y. With shade 250 on a 120 by 80
    // screen, pixel (0, 0) is (250, 200, 90) and pixel (60, 40) is (0, 40, 90), so a mirrored or
    // flipped picture would not compare equal.
    for (int y = 0; y < frame->height(); ++y)
        for (int x = 0; x < frame->width(); ++x)
            frame->SetPixel(
                x, y,
                engine::Color32(x < frame->width() / 2 ? shade : 0, y < frame->height() / 2 ? 200 : 40, 90));
    return frame;
}

TEST_F(SceneButtonsTest, ShareWritesThePngOfTheDrawnFrameAndHandsItToThePlugin) {
    engine::Screen::SetResolution(120, 80);
    PlaceButton<gamekit::CommonButtonWXShare>();
    const std::string path = gamekit::CommonButtonWXShare::SharePath();
    EXPECT_EQ(path, engine::Application::temporaryCachePath() + "/BoatClassShare.png");

    // The first round must find no picture at the path, the second finds the first round's. The
    // differing shade proves that the second file holds the new frame and not the old one.
    for (const std::uint8_t shade : {std::uint8_t{250}, std::uint8_t{120}}) {
        SCOPED_TRACE(int{shade});
        const auto frame = DrawnFrame(shade);
        engine::ScreenCapture::SetFrameBuffer(frame);
        // Cleared in each round, so that the lines found below come from this round's click.
        log().Clear();
        ASSERT_TRUE(Click("Button"));
        // The share is spread over frames after the click, so the file is read after three steps
        // and not at once.
        StepFrames(3);
        const auto bytes = engine::Files::Read(path);
        ASSERT_TRUE(bytes);
        // The 1 by 1 size is a placeholder, as LoadImage takes the size from the PNG.
        engine::Picture written(1, 1, engine::PictureFormat::RGB24);
        ASSERT_TRUE(written.LoadImage(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size())));
        ASSERT_EQ(written.width(), 120);
        ASSERT_EQ(written.height(), 80);
        // PNG loses nothing, so the pixels can be compared byte for byte.
        EXPECT_EQ(written.data(), frame->data());
        EXPECT_TRUE(log().Contains("Screenshot saved: " + path));
        EXPECT_EQ(plugin->lastSharedImage(), path);
        EXPECT_EQ(log().Contains("BoatClassShare.png deleted first!"), shade == 120);
    }
    // The plug-in's record is not cleared between the rounds, so it holds both calls.
    const auto shares = plugin->record().CallsTo("SendWechatShareImage");
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(shares[0].args, (std::vector<engine::HostArg>{std::int32_t{1}, path}));
}

TEST_F(SceneButtonsTest, AShareWhosePanelIsHiddenIsNotSent) {
    PlaceButton<gamekit::CommonButtonWXShare>();
    ASSERT_TRUE(Click("Button"));
    // The button is hidden after the click but before a frame has run. The three frames below are
    // as many as the sharing test needs for a send, so a count of 0 means the share was dropped
    // and not just late.
    At("Button").SetActive(false);
    StepFrames(3);
    EXPECT_EQ(plugin->record().CountOf("SendWechatShareImage"), 0u);
}

TEST_F(SceneButtonsTest, TheGamesBackButtonRunsItsEvents) {
    PlaceButton<gamekit::GameBackButton>([](gamekit::GameBackButton& button) {
        auto& back = GameObject::Create("Back", &ui()).AddComponent<gamekit::CommonButtonBack>();
        back.times = gamekit::CommonButtonBack::OpenExitDialog;
        // The inner button has no collider, so the click can reach it only through this entry, a
        // target and the name of its method. It has no dialog or lists either, which leaves the
        // pause as the visible effect.
        button.events.Add(back, "OnClick");
    });
    ASSERT_TRUE(Click("Button"));
    EXPECT_TRUE(CommonGlobal::pause);
}

}  // namespace
