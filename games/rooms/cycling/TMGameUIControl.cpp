/*
 * Turns the race clock and the device statistics into label texts. While the race runs, Update
 * refreshes distance, time and calories every frame and the speed at its own slower interval. When
 * the controller ends the race, the labels get one last refresh, the end effect appears, and a
 * delayed call made by name opens the end view. Unset labels and objects are skipped.
 */
#include "games/rooms/cycling/TMGameUIControl.h"

#include <cstdio>
#include <string>

#include "device/KelvoGlobal.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "games/rooms/cycling/TMCountdown.h"
#include "games/rooms/cycling/TMGameControl.h"
#include "games/rooms/cycling/TMGameGlobal.h"

namespace cyclingrooms {
namespace {

std::string Fixed(float value, int decimals) {
    char text[32];
    // The output is cut to the buffer size, terminator included, so a huge value cannot overrun
    // it.
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    return text;
}

// Metres per second as kilometres per hour.
constexpr float kKilometresPerHourPerMetrePerSecond = 3.6f;

}  // namespace

void TMGameUIControl::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    // ShowEndEffect invokes this method by its name, so the name here and the one there must stay
    // the same.
    table.Add("ShowEndView", &TMGameUIControl::ShowEndView);
}

void TMGameUIControl::Awake() {
    Instance.Set(this);
}

void TMGameUIControl::OnDestroy() {
    Instance.Clear(this);
}

void TMGameUIControl::Update() {
    if (!TMGameGlobal::gameStart)
        return;
    sinceSpeed_ += engine::Time::deltaTime();
    if (sinceSpeed_ >= refreshInterval) {
        // Starts again from zero instead of carrying over the excess, so the real gap is the
        // interval plus up to a frame.
        sinceSpeed_ = 0;
        RefreshSpeed();
    }
    RefreshLabels();
}

void TMGameUIControl::RefreshSpeed() {
    const auto* game = TMGameControl::Instance.get();
    // The clock is still 0 until the controller's first running Update, and the division below
    // needs it above 0.
    if (!speedLabel || !game || game->gameTime <= 0)
        return;
    // This is the average since the start, not the momentary speed: 100 m in 20 s is 5 m/s and
    // reads "18.0 km/h".
    const float metresPerSecond = KelvoGlobal::playerStatistics.Distance / game->gameTime;
    speedLabel->SetText(Fixed(metresPerSecond * kKilometresPerHourPerMetrePerSecond, 1) + " km/h");
}

void TMGameUIControl::RefreshLabels() {
    const KelvoGlobal::Statistics& statistics = KelvoGlobal::playerStatistics;
    if (distanceLabel)
        distanceLabel->SetText(Fixed(statistics.Distance, 0) + " m");
    if (timeLabel)
        if (const auto* game = TMGameControl::Instance.get())
            timeLabel->SetText(game->GetGameTime());
    if (calorieLabel)
        calorieLabel->SetText(Fixed(statistics.Calories, 0) + " kcal");
}

void TMGameUIControl::ShowStartTip(bool state) {
    // SetActive is called only when the state really changes.
    if (startTip && startTip->activeSelf() != state)
        startTip->SetActive(state);
}

void TMGameUIControl::StartCountdown() {
    // The tip goes away first, so it does not stay up behind the countdown.
    ShowStartTip(false);
    if (countdown)
        countdown->StartCountdown(3);
}

void TMGameUIControl::ShowEndEffect() {
    // Update no longer refreshes once `gameStart` is cleared, so this brings the labels to the
    // final values.
    RefreshLabels();
    if (endEffect)
        endEffect->SetActive(true);
    Invoke("ShowEndView", kEndViewDelay);
}

void TMGameUIControl::ShowEndView() {
    // The text is filled in before the view appears, so the view never opens with an old result.
    SetEndData();
    if (endView)
        endView->SetActive(true);
}

void TMGameUIControl::SetEndData() {
    const auto* game = TMGameControl::Instance.get();
    const KelvoGlobal::Statistics& statistics = KelvoGlobal::playerStatistics;
    // Without a controller the time reads as 0. The distance is turned into kilometres with three
    // decimals, so 1500 m reads "1.500".
    const std::string text = "本次运动用时" + TMGameControl::GetGameTimeChn(game ? game->gameTime : 0) +
                             "，运动消耗" + Fixed(statistics.Calories, 0) + "千卡，运动" +
                             Fixed(statistics.Distance / 1000, 3) + "公里";
    if (endDataLabel)
        endDataLabel->SetText(text);
}

}  // namespace cyclingrooms
