/*
 * Binds the shared curve steps to local scale, position and Euler angles, and decides from the
 * type what follows a finished cycle. OnEnable zeroes the clock that the steps advance.
 */
#include "games/common/TimedTransformEffects.h"

#include "engine/core/Transform.h"

namespace gamekit {

void CommonTimedScale::OnEnable() {
    time = 0;
    isChange = true;
}

void CommonTimedScale::Update() {
    if (type == Once) {
        StepOnce();
        return;
    }
    // The order matters: StepPingPong moves the clock and the property, so an idle effect must
    // stop at the first test. Past this line a cycle has just ended; LoopPingPong matches neither
    // branch and simply goes on.
    if (!isChange || !StepPingPong())
        return;
    if (type == PingPong)
        isChange = false;
    else if (type == OncePingPong)
        SetEnabled(false);
}

void CommonTimedScale::Apply(const engine::Vector3& value) {
    transform().SetLocalScale(value);
}

void CommonTimedFloat::OnEnable() {
    time = 0;
}

void CommonTimedFloat::Update() {
    if (type == Once) {
        StepOnce();
        return;
    }
    if (!isChange || !StepPingPong() || isLoop)
        return;
    isChange = false;
    SetEnabled(false);
}

void CommonTimedFloat::Apply(const engine::Vector3& value) {
    transform().SetLocalPosition(value);
}

void CRTimedRotate::OnEnable() {
    time = 0;
    isChange = true;
}

void CRTimedRotate::Update() {
    StepOnce();
}

void CRTimedRotate::Apply(const engine::Vector3& value) {
    transform().SetLocalEulerAngles(value);
}

}  // namespace gamekit
