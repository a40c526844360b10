#pragma once
// A sphere around a centre in the object's frame; its radius grows with the object's largest scale.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    [[nodiscard]] Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);
    [[nodiscard]] float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    [[nodiscard]] std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;
    [[nodiscard]] Vector3 ShapeOffset(const Vector3& scale) const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
