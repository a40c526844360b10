#pragma once
// The small race frame's timed effects: a back-and-forth move, a steady turn and a grow-in.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace cyclingrooms {

// Moves its object from its start position by `movePosition` and back, again and again.
class TMTimedMove : public engine::Component {
public:
    engine::Vector3 movePosition;
    float duration = 1;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);

protected:
    void Start() override;

private:
    engine::Routine Move();
};

// Turns its object by `rotateSpeed` (degrees per second about each axis).
class TMTimedRotate : public engine::Component {
public:
    engine::Vector3 rotateSpeed;

protected:
    void Update() override;
};

// Grows its object from `fromScale` to the scale it had over `length`, then switches itself off.
class TMTimedScale : public engine::Component {
public:
    engine::Vector3 fromScale;
    float length = 3;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 endScale_;
    float time_ = 0;
};

}  // namespace cyclingrooms
