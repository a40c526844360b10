/*
 * Passes each physics event to the components of the receiving object. Every public method wraps
 * one component hook in a lambda and leaves the choice of receivers to ForEachReceiver, so the
 * rules on inactive or dying objects are kept in one place.
 */
#include "engine/core/PhysicsEvents.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

// The receivers are read first: a hook may add components to the object.
template <class Hook>
void ForEachReceiver(GameObject& receiver, Hook&& hook) {
    // Tested once, before the first hook; a hook that deactivates the object does not stop
    // delivery to the remaining components.
    if (!receiver.activeInHierarchy() || receiver.destroyRequested())
        return;
    // Refs rather than raw pointers, because a hook may destroy a component further down the list;
    // its Ref then reads as null and is skipped, as is one merely marked for destruction.
    std::vector<Ref<Component>> components;
    for (const auto& c : receiver.components()) components.emplace_back(c.get());
    for (auto& c : components)
        if (Component* live = c.get(); live && !live->destroyRequested())
            hook(*live);
}

}  // namespace

void PhysicsEvents::TriggerEnter(GameObject& receiver, Collider& other) {
    ForEachReceiver(receiver, [&](Component& c) { c.OnTriggerEnter(other); });
}
void PhysicsEvents::TriggerStay(GameObject& receiver, Collider& other) {
    ForEachReceiver(receiver, [&](Component& c) { c.OnTriggerStay(other); });
}
void PhysicsEvents::TriggerExit(GameObject& receiver, Collider& other) {
    ForEachReceiver(receiver, [&](Component& c) { c.OnTriggerExit(other); });
}
void PhysicsEvents::CollisionEnter(GameObject& receiver, const Collision& collision) {
    ForEachReceiver(receiver, [&](Component& c) { c.OnCollisionEnter(collision); });
}
void PhysicsEvents::CollisionStay(GameObject& receiver, const Collision& collision) {
    ForEachReceiver(receiver, [&](Component& c) { c.OnCollisionStay(collision); });
}
void PhysicsEvents::CollisionExit(GameObject& receiver, const Collision& collision) {
    ForEachReceiver(receiver, [&](Component& c) { c.OnCollisionExit(collision); });
}
void PhysicsEvents::ControllerHit(GameObject& receiver, const ControllerColliderHit& hit) {
    ForEachReceiver(receiver, [&](Component& c) { c.OnControllerColliderHit(hit); });
}

}  // namespace engine
