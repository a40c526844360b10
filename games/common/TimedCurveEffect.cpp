/*
 * Each step adds the frame time to the clock, asks CurveTimeline where the run stands and hands
 * the resulting vector to the subclass through Apply. The subclass has to zero the clock before a
 * new run.
 */
#include "games/common/TimedCurveEffect.h"

#include "engine/core/Time.h"
#include "games/common/CurveTimeline.h"

namespace gamekit {

engine::Vector3 TimedCurveEffect::ValueAt(float phase) const {
    return from + (End() - from) * curve.Evaluate(phase);
}

void TimedCurveEffect::StepOnce() {
    time += engine::Time::deltaTime();
    const TimelineStep step = CurveTimeline::Once(time, duration);
    if (step.part == TimelinePart::Forward) {
        Apply(ValueAt(step.phase));
    } else if (step.part == TimelinePart::Ended) {
        Apply(End());
        SetEnabled(false);
    }
}

bool TimedCurveEffect::StepPingPong() {
    time += engine::Time::deltaTime();
    const TimelineStep step = CurveTimeline::PingPong(time, duration);
    switch (step.part) {
        case TimelinePart::Forward:
            Apply(ValueAt(step.phase));
            return false;
        case TimelinePart::Back:
            // The way back starts at the end value and subtracts: from 0 to 10, a curve value of
            // 0.25 gives 7.5.
            Apply(End() - (End() - from) * curve.Evaluate(step.phase));
            return false;
        case TimelinePart::AtEnd:
            return false;
        case TimelinePart::Ended:
            break;
    }
    Apply(from);
    time = 0;
    return true;
}

}  // namespace gamekit
