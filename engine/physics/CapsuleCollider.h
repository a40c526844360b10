#pragma once
// An upright capsule (along the object's y axis) around a centre: `height` is the whole length,
// end caps included. The radius grows with the larger of the x and z scales, the height with y.

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    [[nodiscard]] Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);
    [[nodiscard]] float radius() const { return radius_; }
    void SetRadius(float radius);
    [[nodiscard]] float height() const { return height_; }
    void SetHeight(float height);

    // The Bullet capsule of that radius and whole height (shared with the character controller).
    [[nodiscard]] static std::unique_ptr<btCollisionShape> MakeCapsule(float radius, float height);

protected:
    [[nodiscard]] std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;
    [[nodiscard]] Vector3 ShapeOffset(const Vector3& scale) const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

}  // namespace engine
