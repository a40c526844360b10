/*
 * Animates an object's transform in three ways, each scaled by frame time. The move runs as an
 * endless routine, while the turn and the grow-in work in Update.
 */
#include "games/rooms/cycling/TMTimedEffects.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace cyclingrooms {

void TMTimedMove::Start() {
    StartRoutine(Move());
}

engine::Routine TMTimedMove::Move() {
    engine::Transform& at = transform();
    const engine::Vector3 start = at.localPosition();
    float detail = 0;
    float direction = 1;
    while (true) {
        // The clamp makes the progress land exactly on 0 or `duration`, where the direction turns
        // round.
        detail = std::clamp(detail + direction * engine::Time::deltaTime(), 0.0f, duration);
        if (detail >= duration || detail <= 0)
            direction = -direction;
        // The offset is taken from the stored start, so no drift builds up. A zero `duration` uses
        // the curve's value at 1.
        at.SetLocalPosition(start + movePosition * curve.Evaluate(duration > 0 ? detail / duration : 1));
        co_await engine::NextFrame();
    }
}

void TMTimedRotate::Update() {
    transform().Rotate(rotateSpeed * engine::Time::deltaTime());
}

void TMTimedScale::Start() {
    // The target must be read before the next line overwrites it.
    endScale_ = transform().localScale();
    transform().SetLocalScale(fromScale);
    time_ = 0;
}

void TMTimedScale::Update() {
    time_ += engine::Time::deltaTime();
    // Ends on the exact target whatever the curve gives, and a zero `length` finishes here before
    // the division below.
    if (time_ >= length) {
        transform().SetLocalScale(endScale_);
        SetEnabled(false);
        return;
    }
    transform().SetLocalScale(fromScale + (endScale_ - fromScale) * curve.Evaluate(time_ / length));
}

}  // namespace cyclingrooms
