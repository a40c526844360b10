/*
 * Passes the world-wide settings and ray casts on to the one physics world, and finds a hit's
 * Transform and body through its collider, giving null when the hit has none.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}
Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

Vector3 Physics::gravity() {
    return PhysicsWorld::Get().gravity();
}

void Physics::SetGravity(const Vector3& gravity) {
    PhysicsWorld::Get().SetGravity(gravity);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    return PhysicsWorld::Get().Raycast(origin, direction, hit, maxDistance, layerMask);
}

}  // namespace engine
