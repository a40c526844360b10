/*
 * Ends the run by counted crossings: from -1 with 2 lines, the third entry reaches 2 and ends it.
 */
#include "games/solo/ski/SKIEndPoint.h"

#include "engine/physics/Collider.h"
#include "games/solo/ski/SKIGlobal.h"

namespace ski {

void SKIEndPoint::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player"))
        return;
    curLine += 1;
    if (curLine >= lines) {
        SKIGlobal::start = false;
        SKIGlobal::over = true;
    }
}

}  // namespace ski
