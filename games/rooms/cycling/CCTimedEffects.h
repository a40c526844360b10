#pragma once
// The cycling race's small timed effects: the kit's pulsing alpha (the wrong-way sign) and
// self-hiding object (the fireworks, after `duration`, 1 s here), a steady step turn (the start
// display's spinner), and the Escape key that loads a scene.

#include <string>

#include "app/kit/SceneUtilities.h"
#include "engine/core/Component.h"
#include "games/common/TimedAlphaEffects.h"
#include "games/common/TimedSimpleEffects.h"

namespace cyclingrooms {

using CCTimedAlpha = gamekit::CommonTimedAlpha;

class CCTimedInactive : public gamekit::CommonTimedInactive {
public:
    CCTimedInactive() { duration = 1; }
};

// The start display's spinner: the kit's step turn, (0, 0, -45) every second while shown.
using CCTimedRotate = TimedRotate;

// Every frame, the Escape key loads `sceneName`. The race scenes give Escape its own meaning, so
// no cycling scene carries it.
class CCExit : public engine::Component {
public:
    std::string sceneName;

protected:
    void Update() override;
};

}  // namespace cyclingrooms
