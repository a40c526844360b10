#pragma once
// Base of the timed effects that move one vector property of their object (scale, position, Euler
// angles) along a curve: value(p) = from + (to - from) × curve(p). The members differ in the
// property, their types and what they do at the end of a run.

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace gamekit {

class TimedCurveEffect : public engine::Component {
public:
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float duration = 1;
    engine::Vector3 from;
    engine::Vector3 to;
    float time = 0;
    bool isChange = false;
    // `to` is an offset from `from` (value(p) = from + to × curve(p), the end from + to) rather
    // than the end value itself.
    bool toIsOffset = false;

protected:
    virtual void Apply(const engine::Vector3& value) = 0;

    // One frame of a run from `from` to `to`; past the end the property is `to` and the component
    // disables itself.
    void StepOnce();
    // One frame of a run there and back; true in the frame the cycle ends, with the property back
    // at `from` and `time` 0.
    [[nodiscard]] bool StepPingPong();

private:
    [[nodiscard]] engine::Vector3 ValueAt(float phase) const;
    [[nodiscard]] engine::Vector3 End() const { return toIsOffset ? from + to : to; }
};

}  // namespace gamekit
