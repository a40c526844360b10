/*
 * Keeps a start point and an offset, and blends between them by elapsed time.
 */
#include "games/common/PoseGlide.h"

namespace gamekit {

void PoseGlide::UpdatePosition(const engine::Vector3& current, const engine::Vector3& target) {
    detail_ = 0;
    basePos_ = current;
    moveDistance_ = target - current;
}

engine::Vector3 PoseGlide::Advance(float deltaTime) {
    detail_ += deltaTime;
    // Past the end, or with no length to divide by, the result is exactly the target.
    if (detail_ <= timeLength_ && timeLength_ > 0)
        return basePos_ + moveDistance_ * curve_.Evaluate(detail_ / timeLength_);
    return basePos_ + moveDistance_;
}

}  // namespace gamekit
