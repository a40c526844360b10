#pragma once
// Fixture of the ski games' tests: the application as `pelmar` runs it against the stand-in back
// end on 127.0.0.1 (scenes of the composition root, the simulated plug-in, the device service
// started as the hall starts it), with helpers to bind the simulated ski machine, enter a scene,
// press keys and read the widgets of the running scene.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/UILabel.h"
#include "tests/support/standin/StandinAppTest.h"

class SkiTest : public engine::testing::StandinAppTest {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    // The application scene's first frame, then the device service, as the hall leaves it.
    void StartApp();
    // Binds the simulated ski machine the way the hall does.
    void BindSkiMachine();
    // Loads the scene at once and runs its first frame.
    static void Enter(const std::string& scene);
    // One frame with the key held, then one with it released.
    static void Press(engine::KeyCode key);
    // The object of that name in the running scene (active or not), by path from a root.
    [[nodiscard]] static engine::GameObject& Object(const std::string& path);
    [[nodiscard]] static bool Shown(const std::string& path);
    [[nodiscard]] static std::string Text(const std::string& path);
    template <class T>
    [[nodiscard]] static T& Get(const std::string& path) {
        T* component = Object(path).GetComponent<T>();
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
};
