/*
 * Builds an upright Bullet capsule from a centre, a radius and a whole height; setters store the
 * value and call ShapeChanged, while signs and scale are dealt with when the shape is made.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletMath.h"

namespace engine {

void CapsuleCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

// Height 2 with radius 0.5 leaves a straight part of 1. A height below twice the radius gives 0, a
// plain sphere.
std::unique_ptr<btCollisionShape> CapsuleCollider::MakeCapsule(float radius, float height) {
    radius = std::fabs(radius);
    // Bullet measures the straight part between the two cap centres.
    return std::make_unique<btCapsuleShape>(radius, std::max(0.0f, std::fabs(height) - 2 * radius));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const Vector3& scale) const {
    const Vector3 s = Abs(scale);
    return MakeCapsule(radius_ * std::max(s.x, s.z), height_ * s.y);
}

Vector3 CapsuleCollider::ShapeOffset(const Vector3& scale) const {
    return Vector3::Scale(center_, scale);
}

}  // namespace engine
