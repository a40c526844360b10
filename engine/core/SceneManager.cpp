/*
 * Keeps a process-wide list of scene builders and switches between them by index. A load request
 * only records work: a synchronous one overwrites a single pending index, while a background one
 * joins a queue and shares its state with the returned handle. AdvanceBackgroundLoads raises the
 * progress of the queued loads, and ApplyPendingLoad hands the ready ones, then the pending index,
 * to Activate. Activate destroys the old scene's objects and runs the new builder;
 * LoadSceneImmediately goes straight to it.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct SceneEntry {
    std::string name;
    SceneManager::Builder builder;
};

struct Scenes {
    std::vector<SceneEntry> entries;
    std::string activeName;
    int activeIndex = -1;
    int pendingIndex = -1;  // a synchronous load waiting for the end of the frame
    float progressPerFrame = 0.3f;
};

Scenes& scenes() {
    static Scenes s;
    return s;
}

}  // namespace

// --- AsyncOperation ------------------------------------------------------------------------

float AsyncOperation::progress() const {
    return state_ ? state_->progress : 0.0f;
}
// An empty handle, as returned for an unknown scene, counts as done although its progress reads 0,
// so code that waits on it does not hang.
bool AsyncOperation::isDone() const {
    return !state_ || state_->done;
}
bool AsyncOperation::allowSceneActivation() const {
    return state_ && state_->allowActivation;
}
void AsyncOperation::SetAllowSceneActivation(bool allow) {
    if (state_)
        state_->allowActivation = allow;
}
const std::string& AsyncOperation::sceneName() const {
    static const std::string none;
    return state_ ? state_->sceneName : none;
}
// The condition holds its own share of the state, so the wait outlives the handle it was made
// from.
WaitUntil AsyncOperation::operator co_await() const {
    return WaitUntil([state = state_] { return !state || state->done; });
}

// --- SceneManager ---------------------------------------------------------------------------

std::vector<std::shared_ptr<AsyncOperation::State>>& SceneManager::BackgroundLoads() {
    static std::vector<std::shared_ptr<AsyncOperation::State>> loads;
    return loads;
}

bool SceneManager::Register(std::string name, Builder builder) {
    if (Has(name)) {
        Log::Error("core", "a scene named \"" + name + "\" is registered already");
        return false;
    }
    scenes().entries.push_back({std::move(name), std::move(builder)});
    return true;
}

// The index is kept, so a load that is already waiting for this scene runs the new builder. An
// unknown name is added at the end instead.
void SceneManager::Replace(std::string name, Builder builder) {
    int index = BuildIndexOf(name);
    if (index < 0)
        scenes().entries.push_back({std::move(name), std::move(builder)});
    else
        scenes().entries[static_cast<std::size_t>(index)].builder = std::move(builder);
}

bool SceneManager::Has(std::string_view name) {
    return BuildIndexOf(name) >= 0;
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(scenes().entries.size());
}

int SceneManager::BuildIndexOf(std::string_view name) {
    const auto& entries = scenes().entries;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].name == name)
            return static_cast<int>(i);
    return -1;
}

void SceneManager::LoadScene(std::string_view name) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("core", "no scene named \"" + std::string(name) + "\"");
        return;
    }
    // A second request before the switch overwrites the first, so the last one asked for wins.
    scenes().pendingIndex = index;
}

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("core", "no scene at build index " + std::to_string(buildIndex));
        return;
    }
    scenes().pendingIndex = buildIndex;
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("core", "no scene named \"" + std::string(name) + "\"");
        return {};
    }
    return LoadSceneAsync(index);
}

// The queue and the handle share one state: the caller sees progress through it and can hold the
// activation. Nothing is built here.
AsyncOperation SceneManager::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("core", "no scene at build index " + std::to_string(buildIndex));
        return {};
    }
    auto state = std::make_shared<AsyncOperation::State>();
    state->sceneName = scenes().entries[static_cast<std::size_t>(buildIndex)].name;
    state->buildIndex = buildIndex;
    BackgroundLoads().push_back(state);
    return AsyncOperation(state);
}

void SceneManager::ReloadActiveScene() {
    if (scenes().activeIndex >= 0)
        scenes().pendingIndex = scenes().activeIndex;
}

bool SceneManager::LoadSceneImmediately(std::string_view name) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("core", "no scene named \"" + std::string(name) + "\"");
        return false;
    }
    Activate(index);
    return true;
}

const std::string& SceneManager::activeSceneName() {
    return scenes().activeName;
}
int SceneManager::activeSceneIndex() {
    return scenes().activeIndex;
}

void SceneManager::SetBackgroundProgressPerFrame(float step) {
    scenes().progressPerFrame = std::max(0.0f, step);
}

void SceneManager::AdvanceBackgroundLoads() {
    for (auto& load : BackgroundLoads()) {
        if (load->done)
            continue;
        // With the default step of 0.3, progress goes 0.3, 0.6, 0.9 in three calls. The cap makes
        // it exactly 0.9f, the value ApplyPendingLoad compares with.
        load->progress = std::min(0.9f, load->progress + scenes().progressPerFrame);
    }
}

void SceneManager::ApplyPendingLoad() {
    // Background loads finish first, in the order they were started, as far as they are allowed.
    auto& loads = BackgroundLoads();
    // Only the front of the queue is looked at, so a load whose activation is held also holds back
    // those started after it.
    while (!loads.empty()) {
        auto load = loads.front();
        if (load->progress < 0.9f || !load->allowActivation)
            break;
        // Taken off the queue before its builder runs, because the builder may start loads and
        // change the queue. The local copy of the pointer keeps the state alive.
        loads.erase(loads.begin());
        Activate(load->buildIndex);
        load->progress = 1.0f;
        // Set only after Activate returns, so whoever waits for the operation finds the new scene
        // built.
        load->done = true;
    }
    if (scenes().pendingIndex >= 0) {
        // Cleared before the builder runs, so that a load requested by the builder stays pending
        // for the next call instead of being wiped.
        int index = std::exchange(scenes().pendingIndex, -1);
        Activate(index);
    }
}

// Expects a valid index; the callers check it.
void SceneManager::Activate(int buildIndex) {
    Runtime& runtime = Runtime::Get();
    runtime.DestroySceneObjects();
    auto& s = scenes();
    SceneEntry entry = s.entries[static_cast<std::size_t>(buildIndex)];  // a builder may register scenes
    // Set before the builder runs, so the builder already reads its own scene as the active one.
    s.activeName = entry.name;
    s.activeIndex = buildIndex;
    runtime.BeginBuild();
    if (entry.builder)
        entry.builder();
    runtime.EndBuild();
}

void SceneManager::Reset() {
    scenes() = Scenes{};
    BackgroundLoads().clear();
}

}  // namespace engine
