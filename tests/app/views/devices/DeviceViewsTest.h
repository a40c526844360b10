#pragma once
// Fixture of the device-view tests: the device-link fixture (simulated plug-in, machine binding)
// with the application scene running on its login view, the agreement accepted, so that a device
// view can be opened over it and read.

#include <string>

#include "app/backend/AccountViews.h"
#include "app/kit/AppControl.h"
#include "app/kit/TipsControl.h"
#include "app/state/AppPrefs.h"
#include "app/views/AppScene.h"
#include "apps/scenes/SceneRegistry.h"
#include "engine/core/Input.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UIEventSystem.h"
#include "tests/device/DeviceTest.h"

class DeviceViewsTest : public DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        InstallSimulatedPlugin();
        engine::Prefs::SetInt(AppPrefs::Agreement, 1);
        RegisterApplicationScenes();
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(AppScene::kName));
        StepFrames(2);
    }
    void TearDown() override { DeviceTest::TearDown(); }

    // Opens the view over the current one and runs its first frame; returns its component.
    template <class View>
    View& Open(const std::string& viewTemplate) {
        AppControl::Instance->ChangeViewStay(viewTemplate);
        Step();
        engine::GameObject* view = AppControl::Instance->currentView();
        EXPECT_NE(view, nullptr);
        return *view->GetComponent<View>();
    }

    static engine::GameObject& Part(engine::Component& view, const std::string& path) {
        engine::Transform* part = view.transform().Find(path);
        EXPECT_NE(part, nullptr) << path;
        return part->gameObject();
    }
    static bool Click(engine::Component& view, const std::string& path) {
        return engine::UIEventSystem::Click(Part(view, path));
    }
    // One frame with Escape held, then one with it released.
    static void PressEscape() {
        engine::Input::SetKey(engine::KeyCode::Escape, true);
        Step();
        engine::Input::SetKey(engine::KeyCode::Escape, false);
        Step();
    }
    static std::string TipText() {
        const TipsControl* tips = TipsControl::Instance.get();
        return tips && tips->TipsInfo->activeSelf() ? tips->tipsLabel->text() : "";
    }
    static std::string CurrentViewName() {
        engine::GameObject* view = AppControl::Instance->currentView();
        return view ? view->name() : "";
    }

    standins::SimulatedPlugin& plugin() { return *plugin_; }
};
