#pragma once
// What a contact callback hears. The pointers are valid during the callback (and the rest of the
// frame); keep a Ref<T> to remember an object for longer.

#include <vector>

#include "engine/core/Fwd.h"
#include "engine/math/Vector3.h"

namespace engine {

class CharacterController;
class Collider;
class Rigidbody;

struct ContactPoint {
    Vector3 point;
    // Points away from the other collider, towards the one that hears the callback.
    Vector3 normal;
    // Negative while the two overlap.
    float separation = 0;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// A contact between a rigid body and another collider, as one of the two sees it.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other's body, none for a static collider
    // Empty when the contact has just ended.
    std::vector<ContactPoint> contacts;

    [[nodiscard]] GameObject& gameObject() const;
    [[nodiscard]] Transform& transform() const;
};

// A character controller ran into a collider during a Move.
struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;  // of the surface that was hit, towards the controller
    Vector3 moveDirection;
    float moveLength = 0;  // how far the controller went before it touched

    [[nodiscard]] GameObject& gameObject() const;
    [[nodiscard]] Transform& transform() const;
    [[nodiscard]] Rigidbody* rigidbody() const;
};

}  // namespace engine
