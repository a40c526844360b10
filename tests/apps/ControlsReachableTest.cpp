// Every control a screen of the application shows can be reached with the pointer: the control is
// what a press at the middle of its touch area hits, not a mask, a box or another control drawn
// over it. The screens are those of the application scene as pelmar runs it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/kit/AppControl.h"
#include "app/kit/KelvoButtonBase.h"
#include "app/kit/TipsControl.h"
#include "app/state/AppGlobal.h"
#include "app/state/AppPrefs.h"
#include "app/state/ConstString.h"
#include "app/views/AppTemplates.h"
#include "app/views/HallControl.h"
#include "apps/scenes/SceneRegistry.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/host/HostBridge.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIToggle.h"
#include "standins/plugin/SimulatedPlugin.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

// Runs the real application scene on a simulated plugin and asks the event system what a press
// would hit. Controls collects the candidates of a screen, and ExpectReachable tests them one by
// one.
class ControlsReachableTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::HostBridge::Install(plugin);
        RegisterApplicationScenes();
    }

    static void StartApplication(bool agreed, bool loggedIn) {
        // The preferences are written before the scene is loaded because they decide which view
        // comes first: the agreement, the login or the hall.
        engine::Prefs::SetInt(AppPrefs::Agreement, agreed ? 1 : 0);
        engine::Prefs::SetInt(AppPrefs::LoginState, loggedIn ? 1 : 0);
        if (loggedIn)
            AppGlobal::userid = "1001";
        // The phone's screen, as the runner has it.
        engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
        // Touch areas and the hit test work in screen coordinates, so the size has to be set
        // before the scene lays itself out.
        engine::Screen::SetResolution(1080, 1920);
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately("AppScene"));
        StepFrames(5);
    }

    // The controls under `root` that take presses now: buttons, toggles and inputs.
    static std::vector<const engine::UIBoxCollider*> Controls(const GameObject& root) {
        std::vector<const engine::UIBoxCollider*> controls;
        for (const engine::UIBoxCollider* area : root.GetComponentsInChildren<engine::UIBoxCollider>()) {
            const GameObject& object = area->gameObject();
            // Masks and boxes have colliders too. They are left out as candidates but still take
            // part in the hit test, which is how a covering one is found.
            const bool control = object.GetComponent<KelvoButtonBase>() ||
                                 object.GetComponent<engine::UIToggle>() ||
                                 object.GetComponent<engine::UIInput>();
            // A disabled or hidden control takes no presses now, so it is not held against the
            // screen.
            if (control && area->enabled() && object.activeInHierarchy())
                controls.push_back(area);
        }
        return controls;
    }

    static void ExpectReachable(const std::string& screenName, const GameObject& root, std::size_t atLeast) {
        const std::vector<const engine::UIBoxCollider*> controls = Controls(root);
        // Without a lower bound, a screen that failed to open or showed no controls would pass, as
        // the loop below would have nothing to test.
        EXPECT_GE(controls.size(), atLeast) << screenName;
        const engine::Rect screen(0, 0, static_cast<float>(engine::Screen::width()),
                                  static_cast<float>(engine::Screen::height()));
        for (const engine::UIBoxCollider* area : controls) {
            // Checked apart from the hit, so that a control placed outside the screen is reported
            // as such and not just as covered.
            EXPECT_TRUE(screen.Contains(area->screenRect().center()))
                << screenName << ": " << area->gameObject().name() << " lies off the screen";
            const GameObject* hit = engine::UIEventSystem::HitTest(area->screenRect().center());
            // Compares addresses, so another object of the same name doesn't count. The centre
            // alone is tested: a control covered there fails even if its edges are free. The hit
            // can be null, which the message below allows for.
            EXPECT_EQ(hit, &area->gameObject())
                << screenName << ": " << area->gameObject().name() << " lies under "
                << (hit ? hit->name() : std::string("nothing"));
        }
    }

    // One plugin serves the whole test and is installed again for each screen.
    std::shared_ptr<standins::SimulatedPlugin> plugin = std::make_shared<standins::SimulatedPlugin>();
};

TEST_F(ControlsReachableTest, EveryControlOfEveryScreenIsWhatAPressOnItHits) {
    struct Screen {
        const char* name;
        bool agreed;
        bool loggedIn;
        std::function<void()> open;          // after the application started
        // A function, because the object does not exist until the application has started and open
        // has run. For a tip or a dialog it returns that part alone, since the controls of the
        // hall behind it are meant to be covered.
        std::function<GameObject*()> front;  // the part of the screen in front, whose controls count
        std::size_t controls;                // at least so many
    };
    const auto currentView = [] { return AppControl::Instance->currentView(); };
    const std::vector<Screen> screens = {
        {"agreement", false, false, [] {}, currentView, 1},
        {"login", true, false, [] {}, currentView, 6},
        {"registration", true, false,
         [] {
             AppControl::Instance->ChangeView(AppTemplates::registerView, false);
             StepFrames(3);
         },
         currentView, 11},
        {"hall", true, true, [] {}, currentView, 8},
        {"hall with a machine list", true, true,
         [] {
             // Choosing a machine type starts a search, and the steps give the list time to fill.
             // One control more than in the plain hall is expected, so an empty list would fall
             // short.
             HallControl::Instance->SelectDeviceType(AppGlobal::DeviceType::Rowing);
             StepSeconds(12.f);
         },
         currentView, 9},
        {"resting heart rate prompt", true, true, [] { HallControl::Instance->ShowSetResingHR(); },
         [] { return HallControl::Instance->restinghrView.get(); }, 2},
        {"tip", true, true, [] { TipsControl::Instance->ShowTips("tip", ConstString::Ensure); },
         [] { return TipsControl::Instance->TipsInfo.get(); }, 1},
        {"dialog", true, true,
         [] {
             // The dialog gets a target and a method name for its OK button, but nothing is
             // pressed here, so neither is used. Its two buttons are the controls counted.
             TipsControl::Instance->ShowDialog("question", HallControl::Instance.get(), "Quit",
                                               ConstString::Ensure, nullptr, "", ConstString::Cancel);
         },
         [] { return TipsControl::Instance->DialogInfo.get(); }, 2},
        {"download dialog", true, true,
         [] {
             TipsControl::Instance->ShowDownloadTips("download", HallControl::Instance.get(), "DownloadGame",
                                                     "下载", nullptr, "", ConstString::Cancel);
         },
         [] { return TipsControl::Instance->downloadView.get(); }, 2},
    };
    for (const Screen& screen : screens) {
        // Each screen starts from a fresh engine, so no view or dialog of the one before can cover
        // the next. The bridge and the scenes are then set up again as in SetUp.
        engine::Loop::Reset();
        engine::HostBridge::Install(plugin);
        RegisterApplicationScenes();
        // Has to come before StartApplication, which writes the user id for logged-in screens; the
        // other way round the reset would wipe it.
        AppGlobal::ResetToDefaults();
        StartApplication(screen.agreed, screen.loggedIn);
        screen.open();
        // What open brought up needs a few frames to be drawn and laid out before its touch areas
        // can be trusted.
        StepFrames(3);
        GameObject* front = screen.front();
        // Fatal, since the pointer is dereferenced next; the screens after it are then not tested.
        ASSERT_NE(front, nullptr) << screen.name;
        ExpectReachable(screen.name, *front, screen.controls);
    }
}

}  // namespace
