/*
 * Alternates a short wait for web activity with one engine frame, checking the condition before
 * each round.
 */
#include "tests/support/http/WebSteps.h"

#include "engine/core/Loop.h"
#include "engine/web/WebTransport.h"

namespace engine::testing {

bool StepWebUntil(const std::function<bool()>& condition, int maxFrames, float frameSeconds) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (condition())
            return true;
        WebTransport::WaitForActivity(5);
        Loop::Step(frameSeconds);
    }
    // The last frame may have fulfilled the condition, so it is checked once more.
    return condition();
}

}  // namespace engine::testing
