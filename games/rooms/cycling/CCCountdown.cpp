/*
 * Runs the start sequence as two routines: WaitCountdown counts seconds down frame by frame and
 * hands over to StartCountdown, and Countdown steps through the displays and ends in GameStart.
 * StartCountdown can also be called from outside while the wait runs. countdownStarted_ is set
 * there and not cleared here, so later calls to either start method do nothing.
 */
#include "games/rooms/cycling/CCCountdown.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/text/NumberFormat.h"
#include "games/rooms/cycling/CCGameControl.h"
#include "games/rooms/cycling/CCGameGlobal.h"

namespace cyclingrooms {

void CCCountdown::StartWaitCountdown(float seconds) {
    if (countdownStarted_)
        return;
    wait_ = StartRoutine(WaitCountdown(seconds));
}

void CCCountdown::StartCountdown(int counts) {
    if (countdownStarted_ || CCGameGlobal::gameStart || CCGameGlobal::gameOver)
        return;
    countdownStarted_ = true;
    if (wait_.valid())
        StopRoutine(wait_);
    ShowWaiting(false);
    // Caps the count at 3, the highest step, so that the index in Countdown cannot fall below 0; a
    // count of 5 starts at step 3.
    StartRoutine(Countdown(std::min(counts, kSteps - 1)));
}

void CCCountdown::ShowWaiting(bool shown) {
    if (waitTips)
        waitTips->SetActive(shown);
}

engine::Routine CCCountdown::WaitCountdown(float seconds) {
    ShowWaiting(true);
    // The subtraction runs after NextFrame resumes. A wait of 0 or less skips the loop and goes on
    // to the countdown.
    for (float left = seconds; left > 0; left -= engine::Time::deltaTime()) {
        if (countdownLabel)
            countdownLabel->SetText(engine::text::Fixed(left, 0));
        co_await engine::NextFrame();
    }
    ShowWaiting(false);
    // This routine ends here: the 3-2-1 must not stop it while it runs.
    wait_ = {};
    StartCountdown(3);
}

engine::Routine CCCountdown::Countdown(int counts) {
    engine::GameObject* previous = nullptr;
    for (int step = counts; step >= 0; --step) {
        // Steps fall while indices rise: step 3 shows index 4 - 1 - 3 = 0, step 0 shows index 3.
        engine::GameObject* shown = countdownEffect[static_cast<std::size_t>(kSteps - 1 - step)].get();
        if (previous)
            previous->SetActive(false);
        if (shown)
            shown->SetActive(true);
        previous = shown;
        co_await engine::WaitForSeconds(kStepLength);
    }
    if (auto* game = CCGameControl::Instance.get())
        game->GameStart();
    // The loop leaves the last display on, so its container is hidden instead.
    if (previous && previous->transform().parent())
        previous->transform().parent()->gameObject().SetActive(false);
    gameObject().SetActive(false);
}

}  // namespace cyclingrooms
