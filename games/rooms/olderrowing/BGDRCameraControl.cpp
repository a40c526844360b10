/*
 * Drifts the camera before the race. The clock keeps counting after the drift, so clearing the
 * race flags later than that does not restart it.
 */
#include "games/rooms/olderrowing/BGDRCameraControl.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "games/common/CommonGlobal.h"

namespace olderrowing {

void BGDRCameraControl::Update() {
    using gamekit::CommonGlobal;
    if (!CommonGlobal::start && !CommonGlobal::over && time < kDriftSeconds)
        transform().Translate(engine::Vector3(0, speed, speed));
    time += engine::Time::deltaTime();
}

}  // namespace olderrowing
