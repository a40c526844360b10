#pragma once
// World-wide physics settings and queries. The simulation runs in the engine's fixed step.

#include "engine/core/Fwd.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;  // of the surface that was hit, towards the ray's origin
    float distance = 0;
    Collider* collider = nullptr;  // valid for the rest of the frame

    [[nodiscard]] Transform* transform() const;
    [[nodiscard]] Rigidbody* rigidbody() const;
};

class Physics {
public:
    // (0, -9.81, 0) until set.
    [[nodiscard]] static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);

    // The nearest collider on a layer of layerMask that the ray meets within maxDistance. Triggers
    // and colliders that the ray starts inside are not hit; a zero direction hits nothing. Static
    // and kinematic colliders are met where their Transforms are now; a dynamic body whose
    // Transform was written gets there at the next fixed step.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = LayerMask::kEverything);
};

}  // namespace engine
