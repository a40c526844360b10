#pragma once
// Conversions between the engine's vectors and Bullet's. Both use the same component order and the
// same rotation formula, so values pass through unchanged.

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

[[nodiscard]] inline btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
[[nodiscard]] inline btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
[[nodiscard]] inline btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
[[nodiscard]] inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
[[nodiscard]] inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
[[nodiscard]] inline Vector3 Abs(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

}  // namespace engine
