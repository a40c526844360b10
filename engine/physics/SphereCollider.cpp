/*
 * Builds a Bullet sphere from a centre and radius in the object's frame and reports changes
 * through ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletMath.h"

namespace engine {

void SphereCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const Vector3& scale) const {
    const Vector3 s = Abs(scale);
    // The largest absolute scale counts: radius 0.5 at scale (1, -3, 2) gives 1.5.
    return std::make_unique<btSphereShape>(std::fabs(radius_) * std::max({s.x, s.y, s.z}));
}

Vector3 SphereCollider::ShapeOffset(const Vector3& scale) const {
    return Vector3::Scale(center_, scale);
}

}  // namespace engine
