#pragma once
// Fixture of the game kit's tests: the application started as the runner starts it (its scenes
// registered, the application scene run once, so the device link and the back-end client exist
// and the device service runs), the simulated plug-in installed, and a game scene that each test
// builds with the kit's components and steps frame by frame. The game scene reads the rowing
// machine every frame, as game scenes do.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "standins/plugin/SimulatedPlugin.h"
#include "tests/support/EngineTest.h"

class KitTest : public engine::testing::EngineTest {
protected:
    static constexpr const char* kScene = "KitGameScene";
    static constexpr const char* kOtherScene = "KitOtherScene";

    void SetUp() override;
    void TearDown() override;

    // The back end the client is set up for; none by default (the client's requests then fail).
    virtual int BackendPort() { return 9; }

    // Loads the game scene that `build` fills under its widget root, and runs its first frame.
    static engine::Transform& StartScene(const std::function<void(engine::Transform& ui)>& build);
    // The widget root of the running game scene.
    [[nodiscard]] static engine::Transform& ui();
    // An object of the running scene by path under the widget root.
    [[nodiscard]] static engine::GameObject& At(const std::string& path);
    [[nodiscard]] static bool Shown(const std::string& path);
    static bool Click(engine::GameObject& object);
    static bool Click(const std::string& path) { return Click(At(path)); }

    std::shared_ptr<standins::SimulatedPlugin> plugin;
};
