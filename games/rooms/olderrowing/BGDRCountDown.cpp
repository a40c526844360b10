/*
 * Runs two countdowns on one label: the wait is counted in Update, the start countdown in a
 * routine. The wait leads into the start countdown, which finally sets the shared start flag and
 * switches the object off. Whoever starts a countdown again must therefore switch the object on
 * first.
 */
#include "games/rooms/olderrowing/BGDRCountDown.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "games/rooms/olderrowing/BGDRGlobal.h"

namespace olderrowing {
namespace {

constexpr int kStartCounts = 3;
constexpr float kStepSeconds = 1;

}  // namespace

void BGDRCountDown::StartWaitCountdown(float counts) {
    waiting_ = true;
    waitLeft_ = counts;
    ShowLabel(true);
}

void BGDRCountDown::StartCountdown(int counts) {
    waiting_ = false;
    // Stops an earlier countdown, as two routines would write to the same label and both start the
    // race.
    StopRoutine(countdown_);
    ShowLabel(true);
    countdown_ = StartRoutine(Countdown(counts));
}

void BGDRCountDown::Update() {
    if (!waiting_)
        return;
    // Rounds to the nearest second, so 2.4 s left reads 2 and under half a second reads 0.
    if (countdownLabel)
        countdownLabel->SetText("等待其他人进入..." + std::to_string(std::lround(waitLeft_)));
    waitLeft_ -= engine::Time::deltaTime();
    if (waitLeft_ > 0)
        return;
    waiting_ = false;
    ShowLabel(false);
    StartCountdown(kStartCounts);
}

engine::Routine BGDRCountDown::Countdown(int counts) {
    // With 3 the race starts after four seconds, "GO" included; with 0 only "GO" is shown.
    for (int n = counts; n > 0; --n) {
        if (countdownLabel)
            countdownLabel->SetText(std::to_string(n));
        co_await engine::WaitForSeconds(kStepSeconds);
    }
    if (countdownLabel)
        countdownLabel->SetText("GO");
    co_await engine::WaitForSeconds(kStepSeconds);
    // As BGDRGameControl.GameStart does.
    BGDRGlobal::gameStart = true;
    ShowLabel(false);
    gameObject().SetActive(false);
}

void BGDRCountDown::ShowLabel(bool shown) {
    if (countdownLabel)
        countdownLabel->gameObject().SetActive(shown);
}

}  // namespace olderrowing
