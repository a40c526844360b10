#pragma once
// Base of the shapes an object collides with or senses through. The first collider that is not a
// trigger on the object of an enabled Rigidbody gives that body its shape; every other collider
// stands on its own and follows its Transform (static, or moved by writing the Transform). A
// trigger stops nothing: it tells both objects when a collider enters it, stays in it and leaves
// it, once per fixed step. A disabled collider, or one on an inactive object, is out of the world.

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class btCollisionShape;

namespace engine {

class Rigidbody;
namespace detail {
struct ColliderEntry;
}

class Collider : public Component {
public:
    ~Collider() override;

    [[nodiscard]] bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // The body that carries this collider (on this object or a parent), or none.
    [[nodiscard]] Rigidbody* attachedRigidbody() const;

protected:
    Collider() = default;

    void OnEnable() override;
    void OnDisable() override;

    // The shape at the given world scale, centred on the point that ShapeOffset gives.
    [[nodiscard]] virtual std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const = 0;
    // Where the shape's centre lies in the object's frame, at that scale.
    [[nodiscard]] virtual Vector3 ShapeOffset(const Vector3& scale) const;
    // A subclass calls this whenever a parameter of its shape changed.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    detail::ColliderEntry* entry_ = nullptr;  // owned by the physics world while registered
};

}  // namespace engine
