#pragma once
// A capsule that walks: Move goes by a displacement and stops at what it meets instead of passing
// through it, sliding along walls, climbing steps up to stepOffset and slopes up to slopeLimit
// (degrees), and following the ground down. It stops at rigid bodies as at walls and is never
// pushed by them (a body that runs into it bounces off); it does enter trigger zones. The capsule
// stays upright whatever the object's rotation. Every collider it runs into is reported to the
// components of its object (OnControllerColliderHit).

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"

namespace engine {

class CharacterController final : public Collider {
public:
    // Returns where it touched on the way; a disabled controller does not move and logs a warning.
    CollisionFlags Move(const Vector3& motion);
    [[nodiscard]] CollisionFlags collisionFlags() const { return collisionFlags_; }
    // It stood on walkable ground at the end of its last move.
    [[nodiscard]] bool isGrounded() const { return HasFlag(collisionFlags_, CollisionFlags::Below); }

    [[nodiscard]] Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);
    [[nodiscard]] float radius() const { return radius_; }
    void SetRadius(float radius);
    [[nodiscard]] float height() const { return height_; }
    void SetHeight(float height);
    [[nodiscard]] float slopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees) { slopeLimit_ = degrees; }
    [[nodiscard]] float stepOffset() const { return stepOffset_; }
    void SetStepOffset(float stepOffset) { stepOffset_ = stepOffset; }

protected:
    [[nodiscard]] std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;
    [[nodiscard]] Vector3 ShapeOffset(const Vector3& scale) const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float slopeLimit_ = 45.0f;
    float stepOffset_ = 0.3f;
    CollisionFlags collisionFlags_ = CollisionFlags::None;
};

}  // namespace engine
