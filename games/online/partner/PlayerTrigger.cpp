/*
 * Passes a trigger contact on to the avatar's Tumble; other tags, or an unset playerControler, are
 * ignored.
 */
#include "games/online/partner/PlayerTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "games/online/partner/PlayerControler.h"

namespace partner {

void PlayerTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("NetPlayer") && playerControler)
        playerControler->Tumble();
}

}  // namespace partner
