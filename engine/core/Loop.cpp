/*
 * Drives the engine frame by frame, calling the runtime, the scene manager and the registered
 * systems in a fixed order. Run, StepFor and StepUntil differ in how they choose the frame time
 * and when they stop; each goes through Step. One process-wide LoopState holds the systems, the
 * hooks, the unspent fixed time and the quit flag. Shutdown sets that flag, Run ends on it, and
 * Reset clears it.
 */
#include "engine/core/Loop.h"

#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct SystemEntry {
    int id;
    FramePhase phase;
    Loop::System run;
};

struct LoopState {
    std::vector<SystemEntry> systems;
    std::vector<std::function<void()>> resetHooks;
    int nextId = 1;
    float fixedAccumulator = 0;
    bool shutDown = false;
};

// Built on first call, because ResetHook objects register here during static initialisation, in no
// set order across source files.
LoopState& state() {
    static LoopState s;
    return s;
}

void RunSystems(FramePhase phase) {
    // A system may add or remove systems; run the ones registered when the phase began.
    std::vector<Loop::System> due;
    for (const auto& entry : state().systems)
        if (entry.phase == phase)
            due.push_back(entry.run);
    // These are copies, so a system removed by an earlier one in this phase still runs this time.
    for (auto& run : due) run();
}

}  // namespace

// Spends the accumulated time in whole steps and carries the rest over. With a step of 0.02 and a
// frame of 0.05, two steps run and about 0.01 remains; a short frame may run none.
void Loop::RunFixedSteps() {
    Runtime& runtime = Runtime::Get();
    auto& s = state();
    s.fixedAccumulator += Time::deltaTime();
    const float step = Time::fixedDeltaTime();
    while (s.fixedAccumulator >= step) {
        Time::BeginFixedStep();
        runtime.RunFixedUpdates();
        RunSystems(FramePhase::FixedStep);
        Time::EndFixedStep();
        s.fixedAccumulator -= step;
    }
}

// The phases, in the order described at the top of Loop.h.
void Loop::Step(float seconds) {
    Runtime& runtime = Runtime::Get();
    Time::BeginFrame(seconds);
    Input::BeginFrame();
    RunSystems(FramePhase::FrameStart);
    runtime.RunStarts();
    RunFixedSteps();
    runtime.RunStarts();  // components made during the fixed steps
    runtime.RunUpdates();
    RunSystems(FramePhase::AfterUpdate);
    runtime.ResumeRoutines(false);
    runtime.RunTimedCalls();
    runtime.RunLateUpdates();
    SceneManager::AdvanceBackgroundLoads();
    RunSystems(FramePhase::BeforeOverlay);
    runtime.RunOverlay();
    RunSystems(FramePhase::AfterOverlay);
    runtime.ResumeRoutines(true);
    RunSystems(FramePhase::EndOfFrame);
    runtime.EndFrame();
    SceneManager::ApplyPendingLoad();
    Prefs::SaveChanges();
    // Checked last, so a quit asked for mid-frame still lets the frame complete.
    if (Application::quitRequested())
        Shutdown();
}

void Loop::StepFor(float seconds, float frameSeconds) {
    if (frameSeconds <= 0)
        return;
    // Adding 0.5 rounds to the nearest frame count: 1 second at 0.3 gives 3.83, cut to 3 frames.
    auto frames = static_cast<long long>(seconds / frameSeconds + 0.5f);
    for (long long i = 0; i < frames; ++i) Step(frameSeconds);
}

// Tests before each frame, so a condition that already holds costs no frame; the final test sees
// the effect of the last one.
bool Loop::StepUntil(const std::function<bool()>& condition, int maxFrames, float frameSeconds) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition())
            return true;
        Step(frameSeconds);
    }
    return condition();
}

void Loop::Run(const RunOptions& options) {
    using Clock = std::chrono::steady_clock;
    // The floor of 1 prevents a division by zero.
    const auto frameLength = std::chrono::duration<double>(1.0 / std::max(1, options.framesPerSecond));
    auto last = Clock::now();
    auto nextFrame = last;
    for (long long frame = 0; options.maxFrames < 0 || frame < options.maxFrames; ++frame) {
        auto now = Clock::now();
        Step(std::chrono::duration<float>(now - last).count());
        last = now;
        // Step has already run Shutdown here.
        if (state().shutDown)
            return;
        nextFrame += std::chrono::duration_cast<Clock::duration>(frameLength);
        if (nextFrame < Clock::now())
            nextFrame = Clock::now();  // do not race to catch up
        std::this_thread::sleep_until(nextFrame);
    }
    Shutdown();
}

void Loop::Shutdown() {
    if (state().shutDown)
        return;
    // Set before the hooks run, so a hook that calls Shutdown again returns at once.
    state().shutDown = true;
    Runtime::Get().NotifyQuit();
    Application::RunQuitHooks();
    // Comes last to include preferences changed by the quit hooks.
    Prefs::Save();
}

int Loop::AddSystem(FramePhase phase, System system) {
    int id = state().nextId++;
    state().systems.push_back({id, phase, std::move(system)});
    return id;
}

void Loop::RemoveSystem(int id) {
    auto& systems = state().systems;
    std::erase_if(systems, [id](const SystemEntry& e) { return e.id == id; });
}

void Loop::AddResetHook(std::function<void()> hook) {
    state().resetHooks.push_back(std::move(hook));
}

void Loop::Reset() {
    Runtime::Get().Reset();
    SceneManager::Reset();
    Templates::Reset();
    Time::Reset();
    Input::Reset();
    Screen::Reset();
    Application::Reset();
    // Drops preference changes not yet written.
    Prefs::Reload();
    Random::InitState(12345u);
    state().fixedAccumulator = 0;
    state().shutDown = false;
    // Iterates over a copy, since a hook that adds another could reallocate the original.
    auto hooks = state().resetHooks;
    for (auto& hook : hooks) hook();
}

}  // namespace engine
