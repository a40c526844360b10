#pragma once
// The cycling race's small timed effects: the kit's pulsing alpha (the wrong-way sign) and
// self-hiding object (the fireworks, after `duration`, 1 s here), a steady step turn (the start
// display's spinner), and the Escape key that loads a scene.

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "games/common/TimedAlphaEffects.h"
#include "games/common/TimedSimpleEffects.h"

namespace cyclingrooms {

using CCTimedAlpha = gamekit::CommonTimedAlpha;

class CCTimedInactive : public gamekit::CommonTimedInactive {
public:
    CCTimedInactive() { duration = 1; }
};

// While shown, adds `rotateAngle` to its object's local angles every `interval` seconds.
class CCTimedRotate : public engine::Component {
public:
    engine::Vector3 rotateAngle{0, 0, -45};
    float interval = 1;

    void RotateAnlge();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void OnEnable() override;
    void OnDisable() override;
};

// Every frame, the Escape key loads `sceneName`. The race scenes give Escape its own meaning, so
// no cycling scene carries it.
class CCExit : public engine::Component {
public:
    std::string sceneName;

protected:
    void Update() override;
};

}  // namespace cyclingrooms
