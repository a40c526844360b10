#pragma once
// How the physics layer delivers its callbacks to the components of an object: every component of
// an active object hears them (enabled or not), as the trigger and collision hooks promise.

namespace engine {

class GameObject;
class Collider;
struct Collision;
struct ControllerColliderHit;

class PhysicsEvents {
public:
    static void TriggerEnter(GameObject& receiver, Collider& other);
    static void TriggerStay(GameObject& receiver, Collider& other);
    static void TriggerExit(GameObject& receiver, Collider& other);
    static void CollisionEnter(GameObject& receiver, const Collision& collision);
    static void CollisionStay(GameObject& receiver, const Collision& collision);
    static void CollisionExit(GameObject& receiver, const Collision& collision);
    static void ControllerHit(GameObject& receiver, const ControllerColliderHit& hit);
};

}  // namespace engine
