#pragma once
// The small race frame's start display: a wait for the others ("等待其他人进入..." and the seconds
// left), then the 3-2-1, whose end starts the race (TMGameControl.GameStart).

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/UILabel.h"

namespace cyclingrooms {

class TMCountdown : public engine::Component {
public:
    static constexpr int kSteps = 4;
    static constexpr const char* kWaitText = "等待其他人进入...";

    engine::Ref<engine::UILabel> countdownLabel;
    // The step displays: step 3 first, step 0 (the go) last.
    std::array<engine::Ref<engine::GameObject>, kSteps> countdownEffect;

    void StartWaitCountdown(float seconds);
    void StartCountdown(int from);

private:
    engine::Routine WaitCountdown(float seconds);
    engine::Routine Countdown(int from);
};

}  // namespace cyclingrooms
