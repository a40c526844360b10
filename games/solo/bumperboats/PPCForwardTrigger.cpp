/*
 * Remembers the last rival boat met in the bow zone. Enter and stay events refill its time, Update
 * drains it, and at zero the boat is forgotten.
 */
#include "games/solo/bumperboats/PPCForwardTrigger.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "games/solo/bumperboats/PPCBasePlayer.h"

namespace bumperboats {

// Without an owner, every "Player" collider counts as a rival.
bool PPCForwardTrigger::IsRival(const engine::Collider& other) const {
    return other.CompareTag(kPlayerTag) &&
           (!ownerPlayer || &other.gameObject() != &ownerPlayer->gameObject());
}

void PPCForwardTrigger::Hold(engine::GameObject& boat) {
    hitPlayer = &boat;
    hitTime = validLength;
}

void PPCForwardTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!IsRival(other))
        return;
    Hold(other.gameObject());
    if (ownerPlayer)
        ownerPlayer->lastHitPlayer = nullptr;
}

// A lasting contact only renews the time. Clearing `lastHitPlayer` here as well would let one
// contact score repeatedly.
void PPCForwardTrigger::OnTriggerStay(engine::Collider& other) {
    if (IsRival(other))
        Hold(other.gameObject());
}

void PPCForwardTrigger::Update() {
    if (!hitPlayer)
        return;
    if (hitTime > 0)
        hitTime -= engine::Time::deltaTime();
    if (hitTime <= 0)
        hitPlayer = nullptr;
}

}  // namespace bumperboats
