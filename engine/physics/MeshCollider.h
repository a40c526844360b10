#pragma once
// A static surface of triangles in the object's frame (roads, slopes, walls), scaled with the
// object. It never shapes a rigid body; both sides of a triangle collide.

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider final : public Collider {
public:
    // Three indexes into vertices per triangle. Bad data (a count that is not a multiple of three,
    // an index out of range) is logged and leaves the collider without a surface.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    [[nodiscard]] const std::vector<Vector3>& vertices() const { return vertices_; }
    [[nodiscard]] const std::vector<int>& triangles() const { return triangles_; }

protected:
    [[nodiscard]] std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
};

}  // namespace engine
