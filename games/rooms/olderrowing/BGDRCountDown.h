#pragma once
// The older race's countdowns on one label, kept as the older family has them though its race
// uses the shared wait notice and ready and go instead. The wait countdown shows "等待其他人进入..."
// with the seconds left (rounded) and, when they run out, starts the start countdown with 3; the
// start countdown stops a running wait, shows 3, 2 and 1 for a second each and "GO" for a second,
// then starts the race (BGDRGlobal::gameStart) and hides the label and its own object.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/UILabel.h"

namespace olderrowing {

class BGDRCountDown : public engine::Component {
public:
    engine::Ref<engine::UILabel> countdownLabel;

    void StartCountdown(int counts);
    void StartWaitCountdown(float counts);

protected:
    void Update() override;

private:
    engine::Routine Countdown(int counts);
    void ShowLabel(bool shown);

    bool waiting_ = false;
    float waitLeft_ = 0;
    engine::RoutineHandle countdown_;
};

}  // namespace olderrowing
