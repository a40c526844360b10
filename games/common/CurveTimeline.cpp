/*
 * Maps elapsed time to a part and a phase without keeping state; a zero duration skips the
 * divisions.
 */
#include "games/common/CurveTimeline.h"

namespace gamekit {
namespace {

TimelineStep PastEnd(float time, float duration) {
    return {time > duration ? TimelinePart::Ended : TimelinePart::AtEnd};
}

}  // namespace

TimelineStep CurveTimeline::Once(float time, float duration) {
    if (time < duration)
        return {TimelinePart::Forward, time / duration};
    return PastEnd(time, duration);
}

// With a duration of 4, time 1 is forward at 0.5 and time 3 is back at 0.5.
TimelineStep CurveTimeline::PingPong(float time, float duration) {
    const float half = duration / 2;
    if (time < half)
        return {TimelinePart::Forward, time / half};
    if (time < duration)
        return {TimelinePart::Back, (time - half) / half};
    return PastEnd(time, duration);
}

}  // namespace gamekit
