/*
 * Passes each wheel's contact with the road on to its rider: the trigger events share one filter,
 * and the front and back wheels differ only in which flag they write.
 */
#include "games/solo/citycycling/CSWheels.h"

#include "engine/physics/Collider.h"
#include "games/solo/citycycling/CSBikePlayer.h"

namespace citycycling {

void CSWheel::OnTriggerEnter(engine::Collider& other) {
    Touch(other, true);
}

// Repeats the contact while it lasts: leaving one road piece clears the flag, and a piece still
// touched sets it again.
void CSWheel::OnTriggerStay(engine::Collider& other) {
    Touch(other, true);
}

void CSWheel::OnTriggerExit(engine::Collider& other) {
    Touch(other, false);
}

void CSWheel::Touch(const engine::Collider& other, bool onFloor) const {
    if (CSBikePlayer* rider = playerControl.get(); rider && other.CompareTag(kRoadTag))
        SetOnFloor(*rider, onFloor);
}

void CSWheelFront::SetOnFloor(CSBikePlayer& rider, bool onFloor) const {
    rider.wheelFrontOnFloor = onFloor;
}

void CSWheelBack::SetOnFloor(CSBikePlayer& rider, bool onFloor) const {
    rider.wheelBackOnFloor = onFloor;
}

}  // namespace citycycling
