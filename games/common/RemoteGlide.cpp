/*
 * Moves from a stored start along an offset as time passes; UpdatePosition restarts the time that
 * Step advances.
 */
#include "games/common/RemoteGlide.h"

namespace gamekit {

void RemoteGlide::UpdatePosition(const engine::Vector3& current, const engine::Vector3& target) {
    detail = 0;
    basePos = current;
    moveDistace = target - current;
}

engine::Vector3 RemoteGlide::Step(float deltaTime) {
    detail += deltaTime;
    // With the linear curve, 0.05 s of 0.1 gives half the way.
    if (detail <= timeLength && timeLength > 0)
        return basePos + moveDistace * curve.Evaluate(detail / timeLength);
    return basePos + moveDistace;
}

}  // namespace gamekit
