/*
 * Three small effects that need no curve: one turns its object every frame, one schedules its
 * removal, one counts frame time and then hides it.
 */
#include "games/common/TimedSimpleEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace gamekit {

void CommonTimedRotate::Update() {
    transform().Rotate(engine::Vector3(x, y, z) * engine::Time::deltaTime());
}

void CommonTimedDestroy::Start() {
    engine::Destroy(gameObject(), length);
}

void CommonTimedInactive::OnEnable() {
    // Without this, an object shown again would be hidden on its next update.
    waitTime = 0;
}

void CommonTimedInactive::Update() {
    waitTime += engine::Time::deltaTime();
    if (waitTime > duration)
        gameObject().SetActive(false);
}

}  // namespace gamekit
