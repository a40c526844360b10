/*
 * Shows the count-down's objects in turn from a routine, then fires the events and removes itself.
 */
#include "games/common/StartCountdown.h"

namespace gamekit {

void StartCountdown::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("Countdown", &StartCountdown::Countdown);
}

void StartCountdown::Start() {
    // Hides objects the scene left active, so none shows before its turn.
    SetAllActive(countdownObjs, false);
    StartRoutine("Countdown");
}

engine::Routine StartCountdown::Countdown() {
    for (const auto& step : countdownObjs) {
        SetActive(step, true);
        co_await engine::WaitForSeconds(interval);
        SetActive(step, false);
    }
    if (events.IsValid())
        events.Execute();
    // Comes last, as the event list belongs to this object.
    engine::Destroy(gameObject());
}

}  // namespace gamekit
