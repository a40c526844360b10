#pragma once
// A body that the physics moves in the fixed step: gravity, velocity, forces, drag and contacts.
// Its shape is the first collider on its object that is not a trigger (a body without one moves
// but touches nothing). The Transform stays the truth: writing the object's position or rotation
// moves the body there (velocity kept), and after every step the body's pose is written back. A
// kinematic body goes only where its Transform is put and pushes dynamic bodies out of the way.

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

namespace detail {
struct BodyEntry;
}

enum class ForceMode {
    Force,    // a push over time, scaled by the step and the mass: lasts for the next step
    Impulse,  // a blow, scaled by the mass: changes the velocity at once
};

// Axes (of the world) along or about which the body does not move.
enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
[[nodiscard]] constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
[[nodiscard]] constexpr bool HasFlag(RigidbodyConstraints constraints, RigidbodyConstraints flag) {
    return (static_cast<unsigned>(constraints) & static_cast<unsigned>(flag)) == static_cast<unsigned>(flag);
}

class Rigidbody final : public Component {
public:
    ~Rigidbody() override;

    [[nodiscard]] float mass() const { return mass_; }
    void SetMass(float mass);
    // Slows the velocity by the factor 1 / (1 + drag * step) in every step.
    [[nodiscard]] float drag() const { return drag_; }
    void SetDrag(float drag);
    [[nodiscard]] float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    [[nodiscard]] bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    [[nodiscard]] bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    [[nodiscard]] RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    [[nodiscard]] Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second about each world axis.
    [[nodiscard]] Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    // The object's pose; setting it moves the body there at once.
    [[nodiscard]] Vector3 position() const;
    void SetPosition(const Vector3& position);
    [[nodiscard]] Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void Changed();

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    // Kept while the body is out of the world; handed to it when it enters.
    Vector3 velocity_;
    Vector3 angularVelocity_;
    Vector3 pendingForce_;
    detail::BodyEntry* entry_ = nullptr;  // owned by the physics world while registered
};

}  // namespace engine
