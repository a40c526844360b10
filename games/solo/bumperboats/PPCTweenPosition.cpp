/*
 * Computes each position from the stored start, so frame steps add no drift. With a linear curve,
 * 0.5 s of a 2 s move covers a quarter of `changePosition`.
 */
#include "games/solo/bumperboats/PPCTweenPosition.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace bumperboats {

void PPCTweenPosition::Start() {
    startPosition_ = transform().localPosition();
    time_ = 0;
}

void PPCTweenPosition::Update() {
    time_ += engine::Time::deltaTime();
    if (time_ > duration)
        return;
    transform().SetLocalPosition(startPosition_ + changePosition * curve.Evaluate(time_ / duration));
}

}  // namespace bumperboats
