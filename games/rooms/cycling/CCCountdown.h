#pragma once
// The race's start display: the wait for the other riders (the waiting display and the seconds
// left), then the 3-2-1 over four step displays of a second each, whose end starts the race
// (CCGameControl.GameStart). The 3-2-1 runs once per race, started by whichever comes first of
// every rider placed and the end of the wait; it stops a running wait.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/UILabel.h"

namespace cyclingrooms {

class CCCountdown : public engine::Component {
public:
    static constexpr int kSteps = 4;
    static constexpr float kStepLength = 1;

    engine::Ref<engine::GameObject> waitTips;
    engine::Ref<engine::UILabel> countdownLabel;
    // The step displays: step 3 first, step 0 (the go) last, under one container.
    std::array<engine::Ref<engine::GameObject>, kSteps> countdownEffect;

    void StartWaitCountdown(float seconds);
    // From `counts` down to 0; a count past the displays starts at the first one.
    void StartCountdown(int counts);
    [[nodiscard]] bool countdownStarted() const { return countdownStarted_; }

private:
    engine::Routine WaitCountdown(float seconds);
    engine::Routine Countdown(int counts);
    void ShowWaiting(bool shown);

    engine::RoutineHandle wait_;
    bool countdownStarted_ = false;
};

}  // namespace cyclingrooms
