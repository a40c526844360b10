#pragma once
// The start count-down of a run: when it starts it shows its objects one after another, each for
// `interval` seconds, then runs its event list (where the scene starts its run) and removes its own
// object.

#include "engine/core/Component.h"
#include "engine/ui/EventList.h"
#include "games/common/ObjectSwitch.h"

namespace gamekit {

class StartCountdown : public engine::Component {
public:
    ObjectList countdownObjs;
    float interval = 1;
    engine::EventList events;

    [[nodiscard]] engine::Routine Countdown();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Start() override;
};

}  // namespace gamekit
