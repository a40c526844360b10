#pragma once
// Stepping the engine while requests travel over loopback: between frames the test waits for
// network activity (at most a few milliseconds) instead of spinning or sleeping a fixed time.

#include <functional>

namespace engine::testing {

// Steps frames of `frameSeconds` until the condition holds, at most maxFrames; returns whether
// it held.
bool StepWebUntil(const std::function<bool()>& condition, int maxFrames = 3000,
                  float frameSeconds = 1.0f / 60.0f);

}  // namespace engine::testing
