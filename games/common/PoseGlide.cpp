#include "games/common/PoseGlide.h"

namespace gamekit {

void PoseGlide::Begin(const engine::Vector3& current) {
    basePos = current;
}

void PoseGlide::UpdatePosition(const engine::Vector3& current, const engine::Vector3& reported) {
    detail = 0;
    basePos = current;
    moveDistace = reported - current;
    updatePos = true;
}

std::optional<engine::Vector3> PoseGlide::Step(float deltaTime) {
    if (!updatePos)
        return std::nullopt;
    detail += deltaTime;
    // A glide of no length (or one that has run its time) ends at the reported position at once.
    if (timeLength > 0 && detail <= timeLength)
        return basePos + moveDistace * curve.Evaluate(detail / timeLength);
    updatePos = false;
    return basePos + moveDistace;
}

}  // namespace gamekit
