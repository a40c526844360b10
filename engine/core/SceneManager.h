#pragma once
// Scenes by name, in build order, each made by a builder function. A load replaces every object
// that is not kept across loads; it takes effect at the end of the frame in which it was asked
// for. A background load raises its progress frame by frame to 0.9 and waits there while its
// activation is held; once allowed, the scene is switched at the end of that frame and the
// operation is done with progress 1.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class AsyncOperation {
public:
    AsyncOperation() = default;

    [[nodiscard]] bool valid() const { return static_cast<bool>(state_); }
    [[nodiscard]] float progress() const;
    [[nodiscard]] bool isDone() const;
    [[nodiscard]] bool allowSceneActivation() const;
    void SetAllowSceneActivation(bool allow);
    [[nodiscard]] const std::string& sceneName() const;

    // A routine can await the whole load.
    [[nodiscard]] WaitUntil operator co_await() const;

private:
    friend class SceneManager;
    struct State {
        std::string sceneName;
        int buildIndex = -1;
        float progress = 0;
        bool allowActivation = true;
        bool done = false;
    };
    explicit AsyncOperation(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    // Adds a scene at the end of the build order; a name that is registered already is refused
    // with an error line.
    static bool Register(std::string name, Builder builder);
    // Puts a builder in the place of a registered scene's, keeping its build index (a test's
    // stand-in for a real scene).
    static void Replace(std::string name, Builder builder);
    [[nodiscard]] static bool Has(std::string_view name);
    [[nodiscard]] static int sceneCountInBuildSettings();
    [[nodiscard]] static int BuildIndexOf(std::string_view name);

    // Unknown names and indexes log an error and load nothing.
    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    static AsyncOperation LoadSceneAsync(std::string_view name);
    static AsyncOperation LoadSceneAsync(int buildIndex);
    static void ReloadActiveScene();
    // Switches at once, outside the frame: the runner's first scene, and tests.
    static bool LoadSceneImmediately(std::string_view name);

    [[nodiscard]] static const std::string& activeSceneName();
    [[nodiscard]] static int activeSceneIndex();

    // How far a background load gets per frame before it reaches 0.9 (tests slow it down).
    static void SetBackgroundProgressPerFrame(float step);

    static void Reset();

private:
    friend class Loop;
    static void AdvanceBackgroundLoads();
    static void ApplyPendingLoad();
    static void Activate(int buildIndex);
    static std::vector<std::shared_ptr<AsyncOperation::State>>& BackgroundLoads();
};

}  // namespace engine
