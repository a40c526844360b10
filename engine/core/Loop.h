#pragma once
// The frame. The executable drives it from the real clock; tests call Step with a fixed frame
// time and never sleep. This is the one description of the frame's phase order (Loop::Step runs
// them); other headers point here. One frame, in order:
//   time and input; FrameStart systems; Start of new components; fixed steps (FixedUpdate, then
//   FixedStep systems, as often as the accumulated time asks), then Start of the components they
//   made; Update; AfterUpdate systems; routines; timed calls; LateUpdate; background scene loads;
//   BeforeOverlay systems, OnGUI, AfterOverlay systems; end-of-frame routines; EndOfFrame systems;
//   then destroys and scene switches take effect and changed preferences are written.
// Engine modules (web, physics, audio, overlay, ...) hook in as systems without the core
// knowing them; they stay registered across resets and get a reset hook of their own.

#include <functional>

namespace engine {

enum class FramePhase { FrameStart, FixedStep, AfterUpdate, BeforeOverlay, AfterOverlay, EndOfFrame };

struct RunOptions {
    int framesPerSecond = 60;
    long long maxFrames = -1;  // < 0: until quit
};

class Loop {
public:
    using System = std::function<void()>;

    // Runs one frame of the given real duration.
    static void Step(float seconds);
    // Steps frames of `frameSeconds` until `seconds` have passed.
    static void StepFor(float seconds, float frameSeconds = 1.0f / 60.0f);
    // Steps frames until the condition holds, at most maxFrames; returns whether it held.
    static bool StepUntil(const std::function<bool()>& condition, int maxFrames,
                          float frameSeconds = 1.0f / 60.0f);
    // Drives frames from the real clock until the application quits or maxFrames have run.
    static void Run(const RunOptions& options);
    // Tells the components that the application quits and runs the quit hooks (once).
    static void Shutdown();

    static int AddSystem(FramePhase phase, System system);
    static void RemoveSystem(int id);
    // Runs at every Reset, for modules that keep state of their own.
    static void AddResetHook(std::function<void()> hook);

    // Destroys every object and returns every engine facility to its start state (between tests).
    static void Reset();

private:
    static void RunFixedSteps();
};

// Registers the reset of one process-wide state (a `…Global`, a family's statics) with the loop,
// at static initialisation, in the source file that defines the state:
//
//   const engine::ResetHook resetAppGlobal{&AppGlobal::ResetToDefaults};
//
// so that every Loop::Reset returns it to its initial values without a list kept by hand.
class ResetHook {
public:
    explicit ResetHook(std::function<void()> reset) { Loop::AddResetHook(std::move(reset)); }
};

}  // namespace engine
