/*
 * Exercises the static services that components lean on: input, time, random numbers, noise and
 * the application's name, folders, links and quitting. Input set by a test becomes readable in the
 * next frame, so those tests set, step and then ask. Because the services are static, a test that
 * changes the process environment or the application's name puts them back itself. Small
 * components declared inside the tests record what their hooks see.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Noise.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

using FacilitiesTest = EngineTest;

// Down and up are edges, true for the one frame that follows the change, while GetKey stays true
// for as long as the key is held.
TEST_F(FacilitiesTest, KeyEdgesLastOneFrame) {
    Input::SetKey(KeyCode::Escape, true);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::SetKey(KeyCode::Escape, false);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(FacilitiesTest, PointerAndText) {
    Input::SetMousePosition({100, 50});
    Input::SetMouseButton(0, true);
    Input::AddText("ab");
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 100);
    EXPECT_EQ(Input::inputString(), "ab");
    Step();
    EXPECT_EQ(Input::inputString(), "");
    // A button that nothing pressed reads as up.
    EXPECT_FALSE(Input::GetMouseButtonDown(7));
}

TEST_F(FacilitiesTest, WheelNotchesCountForTheFrameThatFollowsThem) {
    Input::AddScroll({0, 1});
    Input::AddScroll({0.5f, -3});
    Step();
    // Scrolls between two frames add up: 0 + 0.5 across and 1 - 3 = -2 along y.
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0.5f, -2));
    Step();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2::zero());
}

TEST_F(FacilitiesTest, JoystickButtonsAreKeysOfAnyJoystickAndOfTheFirst) {
    struct Case {
        int joystick;
        int button;
        bool held;
        bool anyHeld;    // JoystickButton(button)
        bool firstHeld;  // Joystick1Button(button)
    };
    // The rows run in order on one input state that is not reset between them. The third expects
    // true only because the second left the first joystick's button held. Joysticks count from 0
    // here, so Joystick1Button reads joystick 0.
    const std::vector<Case> cases = {
        {1, 0, true, true, false},  // the second joystick's button 0
        {0, 0, true, true, true},   // and the first one's
        {1, 0, false, true, true},  // the first still holds it
        {0, 0, false, false, false},
        {0, kJoystickButtons - 1, true, true, true},
        {kJoysticks, 2, true, false, false},  // no such joystick: nothing
        {0, kJoystickButtons, true, false, false},
    };
    for (const Case& c : cases) {
        Input::SetJoystickButton(c.joystick, c.button, c.held);
        Step();
        EXPECT_EQ(Input::GetKey(JoystickButton(c.button)), c.anyHeld) << c.joystick << "/" << c.button;
        EXPECT_EQ(Input::GetKey(Joystick1Button(c.button)), c.firstHeld) << c.joystick << "/" << c.button;
    }
    // A number out of range maps to None, not to the code of some neighbouring key.
    EXPECT_EQ(JoystickButton(kJoystickButtons), KeyCode::None);
    EXPECT_EQ(Joystick1Button(-1), KeyCode::None);
    // A button that went down is a key that went down, for one frame.
    Input::SetJoystickButton(0, 1, true);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(Joystick1Button(1)));
    EXPECT_TRUE(Input::GetKeyDown(JoystickButton(1)));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(JoystickButton(1)));
}

TEST_F(FacilitiesTest, TimeCountsFramesScaledAndUnscaled) {
    Time::SetTimeScale(0.5f);
    // Ten frames of 0.1 s make 1 s unscaled and, at half speed, 0.5 s scaled, with 0.05 s per
    // frame.
    StepFrames(10, 0.1f);
    EXPECT_EQ(Time::frameCount(), 10);
    EXPECT_NEAR(Time::time(), 0.5f, 1e-5f);
    EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-5f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0f, 1e-5f);
    EXPECT_NEAR(Time::deltaTime(), 0.05f, 1e-6f);
}

TEST_F(FacilitiesTest, FixedUpdateRunsAtTheFixedStepAndReadsItAsFrameTime) {
    struct Physics : Component {
        int steps = 0;
        float seenDelta = 0;
        void FixedUpdate() override {
            ++steps;
            seenDelta = Time::deltaTime();
        }
    };
    auto& physics = GameObject::Create("Physics").AddComponent<Physics>();
    StepFrames(10, 0.05f);  // 0.5 s at a 0.02 s step
    // 0.5 / 0.02 is 25. One step either way is allowed, because summed floats can fall just short
    // of a step or just past it.
    EXPECT_NEAR(physics.steps, 25, 1);
    EXPECT_FLOAT_EQ(physics.seenDelta, 0.02f);
    // The fixed step shows as frame time only inside FixedUpdate; afterwards the frame's own value
    // is back.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
}

TEST_F(FacilitiesTest, RandomIsSeedableAndInRange) {
    Random::InitState(7);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 5));
    // Seeding again with the same number has to replay the same 20 values.
    Random::InitState(7);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 5), first[static_cast<std::size_t>(i)]);
    for (int value : first) {
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 5);
    }
    // The upper bound is excluded for integers, so this range is empty and gives back its bound.
    // For floats, below, the upper bound is allowed.
    EXPECT_EQ(Random::Range(3, 3), 3);
    for (int i = 0; i < 100; ++i) {
        float f = Random::Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
}

TEST_F(FacilitiesTest, NoiseIsSmoothAndInTheUnitRange) {
    float previous = Noise::Perlin(0.0f, 0.3f);
    for (int i = 1; i < 1000; ++i) {
        float x = static_cast<float>(i) * 0.01f;
        float value = Noise::Perlin(x, 0.3f);
        EXPECT_GE(value, 0.0f);
        EXPECT_LE(value, 1.0f);
        // Samples lie 0.01 apart and run from 0 to 9.99, past several whole numbers, so a break
        // where two lattice cells meet would show as a jump.
        EXPECT_LT(std::abs(value - previous), 0.05f);
        previous = value;
    }
    EXPECT_FLOAT_EQ(Noise::Perlin(2.0f, 3.0f), 0.5f) << "zero on the lattice, mapped to the middle";
}

TEST_F(FacilitiesTest, TheConfiguredApplicationNamesItsDataFoldersAndGivesItsVersion) {
    struct Case {
        const char* xdgData;  // nullptr: unset
        const char* xdgCache;
        bool home;
        std::string data;  // under the case's folder, "" for /tmp
        std::string cache;
    };
    // The XDG variables come first, then the usual folders under HOME, and without either a folder
    // in /tmp, where a suffix keeps data and cache apart.
    const std::vector<Case> cases = {
        {"xdg-data", "xdg-cache", true, "/xdg-data/trial-app", "/xdg-cache/trial-app"},
        {nullptr, nullptr, true, "/home/.local/share/trial-app", "/home/.cache/trial-app"},
        {nullptr, nullptr, false, "/tmp/trial-app-data", "/tmp/trial-app-cache"},
    };
    // Copies the text, because the pointer from getenv may not survive a later setenv. An empty
    // optional means the variable was unset, so it can be unset again at the end.
    const auto keep = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const std::optional<std::string> home = keep("HOME"), xdgData = keep("XDG_DATA_HOME"),
                                     xdgCache = keep("XDG_CACHE_HOME");
    const auto set = [](const char* name, const std::optional<std::string>& value) {
        // The 1 tells setenv to replace a value that is already there.
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    };
    Application::Configure({"trial-app", "2.3.4"});
    EXPECT_EQ(Application::productName(), "trial-app");
    EXPECT_EQ(Application::version(), "2.3.4");
    for (const Case& c : cases) {
        set("XDG_DATA_HOME", c.xdgData ? std::optional(dataFolder() + "/" + c.xdgData) : std::nullopt);
        set("XDG_CACHE_HOME", c.xdgCache ? std::optional(dataFolder() + "/" + c.xdgCache) : std::nullopt);
        set("HOME", c.home ? std::optional(dataFolder() + "/home") : std::nullopt);
        // An empty path makes the next call work the folder out from the environment again, which
        // each case needs after changing the variables.
        Application::SetPersistentDataPath("");
        Application::SetTemporaryCachePath("");
        // rfind with position 0 can match only at the start, so this asks whether the path begins
        // with /tmp/. Other paths are relative to the test's own folder.
        const std::string expectedData = c.data.rfind("/tmp/", 0) == 0 ? c.data : dataFolder() + c.data;
        const std::string expectedCache = c.cache.rfind("/tmp/", 0) == 0 ? c.cache : dataFolder() + c.cache;
        EXPECT_EQ(Application::persistentDataPath(), expectedData);
        EXPECT_EQ(Application::temporaryCachePath(), expectedCache);
        // No line here creates the folder, so asking for the path must have done it.
        EXPECT_TRUE(std::filesystem::is_directory(expectedData));
        // These two lie outside the test's folder and have to be removed here.
        if (c.data.rfind("/tmp/", 0) == 0) {
            std::filesystem::remove_all(expectedData);
            std::filesystem::remove_all(expectedCache);
        }
    }
    set("HOME", home);
    set("XDG_DATA_HOME", xdgData);
    set("XDG_CACHE_HOME", xdgCache);
    // A name that would lead out of the user's folder is refused; the version is still taken.
    Application::Configure({"../elsewhere", "2.3.5"});
    EXPECT_EQ(Application::productName(), "trial-app");
    EXPECT_EQ(Application::version(), "2.3.5");
    EXPECT_TRUE(log().Contains(LogLevel::Error, "cannot name a folder"));
    // An empty configuration brings the default name back, so trial-app does not carry over into
    // other tests.
    Application::Configure({});
    EXPECT_EQ(Application::productName(), ApplicationInfo{}.productName);
}

TEST_F(FacilitiesTest, LinksOpenOnlyForWebAddresses) {
    std::vector<std::string> opened;
    // Stands in for the real opener, so no browser starts and the accepted links can be counted.
    Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    EXPECT_TRUE(Application::OpenURL("https://example.com/page"));
    EXPECT_TRUE(Application::OpenURL("http://example.com"));
    // Refused links must not reach the opener either, which the count of two confirms.
    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(Application::OpenURL("; rm -rf ~"));
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(FacilitiesTest, QuitNotifiesComponentsAndHooksOnce) {
    struct Listener : Component {
        int quits = 0;
        void OnApplicationQuit() override { ++quits; }
    };
    auto& listener = GameObject::Create("Listener").AddComponent<Listener>();
    int hooks = 0;
    Application::AddQuitHook([&] { ++hooks; });
    Step();
    Application::Quit();
    Step();
    // A second frame after quitting would reveal a notice that is sent again.
    Step();
    EXPECT_EQ(listener.quits, 1);
    EXPECT_EQ(hooks, 1);
}

}  // namespace
}  // namespace engine::testing
