#pragma once
// A box of the given size around a centre in the object's frame; scaled with the object.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    [[nodiscard]] Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);
    [[nodiscard]] Vector3 size() const { return size_; }
    void SetSize(const Vector3& size);

protected:
    [[nodiscard]] std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;
    [[nodiscard]] Vector3 ShapeOffset(const Vector3& scale) const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
