#pragma once
// How a remote boat, rider or avatar moves to the pose its server last reported: each hand-over
// of a position restarts a short move from where the object stands now to the reported point,
// along `curve` over `timeLength` seconds. Handed the same point every frame, the object closes a
// share of frame time / timeLength of the remaining way each frame. Each family keeps its own
// rotation rule beside it.

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace gamekit {

class RemoteGlide {
public:
    // Progress of a move over normalised time.
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float detail = 0;  // seconds since the last hand-over
    engine::Vector3 basePos;
    engine::Vector3 moveDistace;  // from basePos to the reported point
    float timeLength = 0.1f;

    // Starts a move from `current` to `target`.
    void UpdatePosition(const engine::Vector3& current, const engine::Vector3& target);
    // Advances the move by the frame time and returns where the object stands.
    [[nodiscard]] engine::Vector3 Step(float deltaTime);
};

}  // namespace gamekit
