#pragma once
// Where a timed effect stands on its timeline after the frame's time was added: the shared rule of
// the kit's curve-driven effects. A run "once" goes forward over the whole duration; a ping-pong
// goes forward over the first half and back over the second. A frame that lands exactly on the end
// changes nothing; the first frame past it ends the run.

namespace gamekit {

enum class TimelinePart { Forward, Back, AtEnd, Ended };

struct TimelineStep {
    TimelinePart part;
    float phase = 0;  // 0 to 1 within the forward or back part
};

class CurveTimeline {
public:
    [[nodiscard]] static TimelineStep Once(float time, float duration);
    [[nodiscard]] static TimelineStep PingPong(float time, float duration);

    CurveTimeline() = delete;
};

}  // namespace gamekit
