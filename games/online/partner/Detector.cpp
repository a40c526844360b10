/*
 * Turns trigger contacts into the wheels' flags: an enter or stay whose tag is on a GameColliders
 * list sets the flag, an exit clears it.
 */
#include "games/online/partner/Detector.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace partner {

// The own tag is ruled out before the list is searched, so an object tagged like the wheel never
// counts.
bool Detector::CheckString(const engine::GameObject& obj, const std::vector<std::string>& tags) const {
    return obj.tag() != tag() && std::find(tags.begin(), tags.end(), obj.tag()) != tags.end();
}

// A reference set beforehand is kept; when no object is found it stays null and the trigger
// handlers do nothing.
void Detector::Start() {
    if (myCollider)
        return;
    if (engine::GameObject* found = engine::GameObject::Find(GameColliders::kObjectName))
        myCollider = found->GetComponent<GameColliders>();
}

void WheelBack::OnTriggerEnter(engine::Collider& other) {
    if (myCollider && CheckString(other.gameObject(), myCollider->floorTag))
        isFloor = true;
}

void WheelBack::OnTriggerStay(engine::Collider& other) {
    // Leaving one of two floor colliders clears the flag only until the next stay on the other.
    OnTriggerEnter(other);
}

void WheelBack::OnTriggerExit(engine::Collider& other) {
    if (myCollider && CheckString(other.gameObject(), myCollider->floorTag))
        isFloor = false;
}

void WheelFront::Touch(const engine::GameObject& other, bool touching) {
    if (!myCollider)
        return;
    // Three separate tests: a tag on two lists changes two flags.
    if (CheckString(other, myCollider->floorTag))
        isFloor = touching;
    if (CheckString(other, myCollider->borderTag))
        isBorder = touching;
    if (CheckString(other, myCollider->playerTag))
        collideOther = touching;
}

void WheelFront::OnTriggerEnter(engine::Collider& other) {
    Touch(other.gameObject(), true);
}

void WheelFront::OnTriggerStay(engine::Collider& other) {
    Touch(other.gameObject(), true);
}

void WheelFront::OnTriggerExit(engine::Collider& other) {
    Touch(other.gameObject(), false);
}

}  // namespace partner
