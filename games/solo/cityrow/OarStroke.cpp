/*
 * Sets the oar's height anew each frame from how far the playing stroke clip is through its round,
 * keeping no state between frames.
 */
#include "games/solo/cityrow/OarStroke.h"

#include <cmath>

#include "engine/anim/AnimationState.h"
#include "engine/core/Transform.h"

namespace cityrow {

void OarStroke::Update() {
    engine::Vector3 at = transform().localPosition();
    at.y = Dipped() ? dipHeight : raisedHeight;
    transform().SetLocalPosition(at);
}

bool OarStroke::Dipped() const {
    if (!body)
        return false;
    for (const std::string& clip : strokeClips) {
        const engine::AnimationState* state = (*body)[clip];
        if (!state || !body->IsPlaying(clip))
            continue;
        const float rounds = state->normalizedTime();
        // Whole rounds are dropped: with a share of 0.3, 4.2 rounds leave 0.2, dipped, and 4.5
        // leave 0.5, raised.
        return rounds - std::floor(rounds) < dipShare;
    }
    return false;
}

}  // namespace cityrow
