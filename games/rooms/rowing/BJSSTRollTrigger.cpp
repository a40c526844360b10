/*
 * Turns trigger contacts into state on the boats. The hit zone works out from `isPlayer` and the
 * tag which boat is struck and which strikes, and Hit marks both. The end line only raises
 * `lines`; the user's boat ends the race itself in SetOver.
 */
#include "games/rooms/rowing/BJSSTRollTrigger.h"

#include "engine/physics/Collider.h"
#include "games/rooms/rowing/BJSSTPlayerAIControl.h"
#include "games/rooms/rowing/BJSSTPlayerControl.h"

namespace rowingrooms {
namespace {

// Spins the boat whose zone was entered and protects the boat that entered it.
template <class Struck, class Striker>
void Hit(const engine::Component& zone, const engine::Collider& other) {
    auto* struck = zone.GetComponentInParent<Struck>();
    auto* striker = other.GetComponentInParent<Striker>();
    // Both boats must be found before either is changed, so a hit is never half recorded.
    if (!struck || !striker)
        return;
    striker->isCreateHit = true;
    struck->isCollider = true;
}

}  // namespace

void BJSSTRollTrigger::OnTriggerEnter(engine::Collider& other) {
    if (isPlayer && other.CompareTag(kComputerTag))
        Hit<BJSSTPlayerControl, BJSSTPlayerAIControl>(*this, other);
    else if (!isPlayer && other.CompareTag(kPlayerTag))
        Hit<BJSSTPlayerAIControl, BJSSTPlayerControl>(*this, other);
}

void BJSSTEndPoint::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(BJSSTRollTrigger::kPlayerTag))
        return;
    if (auto* boat = other.GetComponentInParent<BJSSTPlayerControl>())
        ++boat->lines;
}

}  // namespace rowingrooms
