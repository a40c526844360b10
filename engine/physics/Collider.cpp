/*
 * Keeps a collider registered with the physics world while it is enabled and tells the world when
 * its shape or trigger role changes; entry_ is set just while it is registered, so other colliders
 * skip those calls.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::~Collider() {
    if (entry_)
        PhysicsWorld::Get().Remove(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_)
        return;
    isTrigger_ = trigger;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    return PhysicsWorld::Get().CarrierOf(*this);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

Vector3 Collider::ShapeOffset(const Vector3& /*scale*/) const {
    return Vector3::zero();
}

void Collider::ShapeChanged() {
    if (entry_)
        PhysicsWorld::Get().ShapeChanged(*this);
}

}  // namespace engine
