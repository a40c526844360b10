#pragma once
// Fixture of the rowing games' tests: the application started as the runner starts it (its scenes
// registered and the application scene run once, so the device link and the back-end client
// exist and the device service runs), the simulated plug-in installed, the settings pointing at a
// back end on loopback (none by default), and a scene that each test builds and steps frame by
// frame. The rowing machine of the plug-in is bound on request.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/state/AppGlobal.h"
#include "app/state/AppSettings.h"
#include "app/views/AppScene.h"
#include "apps/scenes/SceneRegistry.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Loop.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/host/HostBridge.h"
#include "engine/ui/UIEventSystem.h"
#include "standins/plugin/SimulatedPlugin.h"
#include "tests/support/EngineTest.h"

class SoloTest : public engine::testing::EngineTest {
protected:
    static constexpr const char* kScene = "SoloTestScene";
    static constexpr const char* kRowingAddress = "C4:7F:51:00:00:01";

    void SetUp() override {
        EngineTest::SetUp();
        const std::filesystem::path settings = AppSettings::DefaultFile();
        std::filesystem::create_directories(settings.parent_path());
        std::ofstream(settings) << R"({"appkey": "PELMARTESTKEY+1", "backendHost": "127.0.0.1:)"
                                << BackendPort() << "\"}";
        AppGlobal::ResetToDefaults();
        plugin = std::make_shared<standins::SimulatedPlugin>();
        engine::HostBridge::Install(plugin);
        RegisterApplicationScenes();
        Content() = nullptr;
        engine::SceneManager::Register(kScene, [] {
            if (Content())
                Content()();
        });
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(AppScene::kName));
        Step();
        // The hall starts the device service before any mode; the game scenes find it running.
        KelvoDeviceAndroid::ConnectDevice(KelvoDeviceAndroid::HardwareType::BLE);
    }
    void TearDown() override {
        Content() = nullptr;
        engine::HostBridge::Uninstall();
        EngineTest::TearDown();
    }

    // The port of the back end the settings name; 9 (nothing answers) unless a test has one.
    virtual int BackendPort() { return 9; }

    // Loads the test scene that `build` makes (as a scene build: every component is awake before
    // the first frame) and runs its first frame.
    static void StartScene(std::function<void()> build) {
        Content() = std::move(build);
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(kScene));
        Step();
    }
    // Loads a registered scene and runs its first frame.
    static void StartScene(const char* name) {
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(name));
        Step();
    }

    // Binds the plug-in's rowing machine; true once the device link reads it as connected.
    bool ConnectRowingMachine() {
        plugin->link().Bind(kRowingAddress);
        return engine::Loop::StepUntil(
            [] {
                KelvoDeviceAndroid::GetRowingData();
                return KelvoGlobal::connect;
            },
            600);
    }

    // An object of the running scene by name, or by the path "Name/Child/...", shown or hidden (a
    // failure when there is none).
    [[nodiscard]] static engine::GameObject* Named(const std::string& path) {
        const std::size_t slash = path.find('/');
        const std::string first = path.substr(0, slash);
        for (const auto& object : engine::Runtime::Get().objects()) {
            if (object->name() != first || object->destroyRequested())
                continue;
            if (slash == std::string::npos)
                return object.get();
            if (engine::Transform* below = object->transform().Find(path.substr(slash + 1)))
                return &below->gameObject();
        }
        ADD_FAILURE() << "no object " << path;
        return nullptr;
    }
    [[nodiscard]] static bool Shown(const std::string& path) {
        const engine::GameObject* object = Named(path);
        return object && object->activeInHierarchy();
    }
    static bool Click(const std::string& path) {
        engine::GameObject* object = Named(path);
        return object && engine::UIEventSystem::Click(*object);
    }

    // One frame with the key held, then one with it released.
    static void PressKey(engine::KeyCode key) {
        engine::Input::SetKey(key, true);
        Step();
        engine::Input::SetKey(key, false);
        Step();
    }

    std::shared_ptr<standins::SimulatedPlugin> plugin;

private:
    static std::function<void()>& Content() {
        static std::function<void()> content;
        return content;
    }
};
