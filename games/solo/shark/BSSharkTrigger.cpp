/*
 * Ends the game as lost when the boat enters the trigger; colliders without the boat's tag are
 * ignored.
 */
#include "games/solo/shark/BSSharkTrigger.h"

#include "engine/physics/Collider.h"
#include "games/common/CommonGlobal.h"
#include "games/solo/shark/BSGlobal.h"

namespace shark {

void BSSharkTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(kBoatTag))
        return;
    BSGlobal::isWin = false;
    // The same two flags as at the finish; only isWin tells the outcomes apart.
    gamekit::CommonGlobal::start = false;
    gamekit::CommonGlobal::over = true;
}

}  // namespace shark
