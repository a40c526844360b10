/*
 * Runs the start display as routines, one step per frame or second. The wait hands over to the
 * step countdown by itself, and the countdown's end calls the race controller. Labels and step
 * displays that are not set are skipped without changing the timing.
 */
#include "games/rooms/cycling/TMCountdown.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "games/rooms/cycling/TMGameControl.h"

namespace cyclingrooms {

void TMCountdown::StartWaitCountdown(float seconds) {
    StartRoutine(WaitCountdown(seconds));
}

void TMCountdown::StartCountdown(int from) {
    StartRoutine(Countdown(from));
}

engine::Routine TMCountdown::WaitCountdown(float seconds) {
    if (countdownLabel)
        countdownLabel->gameObject().SetActive(true);
    for (float left = seconds; left > 0; left -= engine::Time::deltaTime()) {
        // Rounding up keeps 0 off the label: 2.3 s left reads 3, and 0.2 s reads 1.
        if (countdownLabel)
            countdownLabel->SetText(kWaitText + std::to_string(static_cast<int>(std::ceil(left))));
        co_await engine::NextFrame();
    }
    if (countdownLabel)
        countdownLabel->gameObject().SetActive(false);
    StartCountdown(3);
}

// `from` may be at most 3, as step 3 maps to index 0 and step 0 to index 3. Starting from 3 takes
// four seconds, since the last display also stays up for one before the race starts.
engine::Routine TMCountdown::Countdown(int from) {
    for (int step = from; step >= 0; --step) {
        auto& shown = countdownEffect[static_cast<std::size_t>(kSteps - 1 - step)];
        if (shown)
            shown->SetActive(true);
        co_await engine::WaitForSeconds(1);
        if (shown)
            shown->SetActive(false);
    }
    if (auto* game = TMGameControl::Instance.get())
        game->GameStart();
}

}  // namespace cyclingrooms
