/*
 * Finds the object, Transform and body behind a contact through its collider pointer, which must
 * not be null; the hit's body is looked up at each call.
 */
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"

namespace engine {

GameObject& Collision::gameObject() const {
    return collider->gameObject();
}
Transform& Collision::transform() const {
    return collider->transform();
}

GameObject& ControllerColliderHit::gameObject() const {
    return collider->gameObject();
}
Transform& ControllerColliderHit::transform() const {
    return collider->transform();
}
Rigidbody* ControllerColliderHit::rigidbody() const {
    return collider->attachedRigidbody();
}

}  // namespace engine
