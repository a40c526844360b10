/*
 * Keeps a body's settings and its motion state, and passes them on to Bullet when the body is
 * simulated. Each setting is stored first and then announced through Changed, while velocities and
 * forces go straight to the moving Bullet body, or wait in the fields when there is none. Enabling
 * and disabling register the body with the PhysicsWorld and take it out again. Position and
 * rotation are read from and written to the Transform alone.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// The body when it is simulated and moves by forces (not kinematic).
btRigidBody* Moving(const Rigidbody& rb) {
    btRigidBody* body = PhysicsWorld::Get().Simulated(rb);
    return body && !body->isStaticOrKinematicObject() ? body : nullptr;
}

}  // namespace

Rigidbody::~Rigidbody() {
    if (entry_)
        PhysicsWorld::Get().Remove(*this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

void Rigidbody::Changed() {
    if (entry_)
        PhysicsWorld::Get().BodyChanged(*this);
}

void Rigidbody::SetMass(float mass) {
    mass_ = mass;
    Changed();
}

void Rigidbody::SetDrag(float drag) {
    // A negative drag becomes 0, and so does NaN: 0 < NaN is false, so std::max returns its first
    // argument.
    drag_ = std::max(0.0f, drag);
    Changed();
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    angularDrag_ = std::max(0.0f, angularDrag);
    Changed();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    Changed();
}

// A kinematic body has no velocity of its own: it starts from rest when it is let go.
void Rigidbody::SetIsKinematic(bool kinematic) {
    // Setting the same value again must stop here, or it would wipe a waiting velocity further
    // down.
    if (kinematic == isKinematic_)
        return;
    isKinematic_ = kinematic;
    Changed();
    // Cleared after Changed, so that whatever that call leaves in these fields is wiped too.
    velocity_ = angularVelocity_ = pendingForce_ = Vector3::zero();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    Changed();
}

Vector3 Rigidbody::velocity() const {
    if (btRigidBody* body = Moving(*this))
        return FromBullet(body->getLinearVelocity());
    return isKinematic_ ? Vector3::zero() : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (isKinematic_)
        return;
    if (btRigidBody* body = Moving(*this)) {
        body->setLinearVelocity(ToBullet(velocity));
        // Setting a velocity does not wake a sleeping Bullet body, and a sleeping one does not
        // move.
        body->activate(true);
        return;
    }
    velocity_ = velocity;
}

Vector3 Rigidbody::angularVelocity() const {
    if (btRigidBody* body = Moving(*this))
        return FromBullet(body->getAngularVelocity());
    return isKinematic_ ? Vector3::zero() : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    if (isKinematic_)
        return;
    if (btRigidBody* body = Moving(*this)) {
        body->setAngularVelocity(ToBullet(velocity));
        body->activate(true);
        return;
    }
    angularVelocity_ = velocity;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic_)
        return;
    if (btRigidBody* body = Moving(*this)) {
        if (mode == ForceMode::Impulse)
            body->applyCentralImpulse(ToBullet(force));
        else
            body->applyCentralForce(ToBullet(force));
        body->activate(true);
        return;
    }
    // Outside the simulation an impulse of 6 on a mass of 2 adds 3 to the stored velocity, and the
    // lower bound prevents division by a zero mass. Forces add up until the body enters.
    if (mode == ForceMode::Impulse)
        velocity_ += force / std::max(mass_, 1e-7f);
    else
        pendingForce_ += force;
}

Vector3 Rigidbody::position() const {
    return transform().position();
}
void Rigidbody::SetPosition(const Vector3& position) {
    transform().SetPosition(position);
}
Quaternion Rigidbody::rotation() const {
    return transform().rotation();
}
void Rigidbody::SetRotation(const Quaternion& rotation) {
    transform().SetRotation(rotation);
}

}  // namespace engine
