#pragma once
// Fixture of the application-shell tests: a fresh engine, application state, live state, bridge
// and picture loader per test, the application scene and its templates registered, and helpers
// to start the scene, press keys and read the view stack.

#include <memory>
#include <string>
#include <vector>

#include "app/kit/AppControl.h"
#include "app/kit/LoadURLTexture.h"
#include "app/state/AppGlobal.h"
#include "app/state/AppPrefs.h"
#include "app/views/AppScene.h"
#include "app/views/AppTemplates.h"
#include "apps/scenes/SceneRegistry.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/host/HostBridge.h"
#include "standins/plugin/SimulatedPlugin.h"
#include "tests/support/EngineTest.h"

class AppTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetUrlOpener([this](const std::string& url) { openedUrls.push_back(url); });
        RegisterShellScene();
    }

    // The application scene as the shell's tests use it: without a back-end client ("AppPhp" is
    // a bare kept object), and with the agreement accepted in an earlier run (the tests of a first
    // run delete that key).
    static void RegisterShellScene() {
        RegisterApplicationScenes();
        engine::Templates::Replace(AppTemplates::php, [](engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& object = engine::GameObject::Create(AppTemplates::php, parent);
            engine::DontDestroyOnLoad(object);
            return object;
        });
        engine::Prefs::SetInt(AppPrefs::Agreement, 1);
    }
    void TearDown() override { EngineTest::TearDown(); }

    standins::SimulatedPlugin& InstallSimulatedPlugin() {
        plugin = std::make_shared<standins::SimulatedPlugin>();
        engine::HostBridge::Install(plugin);
        return *plugin;
    }

    // Loads the application scene and runs its first frame (the controller's start).
    static AppControl& StartAppScene() {
        EXPECT_TRUE(engine::SceneManager::LoadSceneImmediately(AppScene::kName));
        Step();
        AppControl* control = AppControl::Instance.get();
        EXPECT_NE(control, nullptr);
        return *control;
    }

    // One frame with the key held, then one with it released.
    static void PressKey(engine::KeyCode key) {
        engine::Input::SetKey(key, true);
        Step();
        engine::Input::SetKey(key, false);
        Step();
    }

    static std::string CurrentViewName() {
        engine::GameObject* view = AppControl::Instance ? AppControl::Instance->currentView() : nullptr;
        return view ? view->name() : "";
    }
    // The back stack by name, oldest first ("-" for a view that is gone).
    static std::vector<std::string> StackNames() {
        std::vector<std::string> names;
        for (engine::GameObject* view : AppControl::Instance->lastViews())
            names.push_back(view ? view->name() : "-");
        return names;
    }

    std::shared_ptr<standins::SimulatedPlugin> plugin;
    std::vector<std::string> openedUrls;
};
