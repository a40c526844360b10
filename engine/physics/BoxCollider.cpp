#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/physics/BulletMath.h"

namespace engine {

void BoxCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const Vector3& scale) const {
    const Vector3 half = Abs(Vector3::Scale(size_, scale)) * 0.5f;
    auto shape = std::make_unique<btBoxShape>(ToBullet(half));
    // Bullet keeps a margin inside the box; a thin box must still have room for it.
    shape->setMargin(std::min(shape->getMargin(), std::min({half.x, half.y, half.z}) * 0.5f));
    return shape;
}

Vector3 BoxCollider::ShapeOffset(const Vector3& scale) const {
    return Vector3::Scale(center_, scale);
}

}  // namespace engine
