/*
 * Turns an indexed triangle list into a Bullet mesh shape. SetMesh checks and stores the data, or
 * empties it when it is bad, and ShapeChanged has the world call MakeShape again. Each shape gets
 * its own scaled copy of the arrays, so replacing the collider's mesh leaves a living shape
 * intact.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"

namespace engine {
namespace {

// A triangle-mesh shape that owns the arrays Bullet reads, so that it outlives any change of the
// collider's own copy.
class OwnedTriangleMeshShape final : public btBvhTriangleMeshShape {
public:
    // The base is built first, while arrays still holds the pointer; it keeps that raw pointer, so
    // arrays_ must live as long as the shape.
    OwnedTriangleMeshShape(std::unique_ptr<btTriangleIndexVertexArray> arrays, std::vector<btScalar> vertices,
                           std::vector<int> indices)
        : btBvhTriangleMeshShape(arrays.get(), true),
          arrays_(std::move(arrays)),
          vertices_(std::move(vertices)),
          indices_(std::move(indices)) {}

private:
    std::unique_ptr<btTriangleIndexVertexArray> arrays_;
    std::vector<btScalar> vertices_;
    std::vector<int> indices_;
};

// Six indexes make two triangles; seven are refused. Each index must be within the vertices,
// because Bullet reads through them while it builds its tree.
bool Valid(const std::vector<Vector3>& vertices, const std::vector<int>& triangles) {
    if (triangles.empty() || triangles.size() % 3 != 0)
        return false;
    for (int index : triangles)
        if (index < 0 || index >= static_cast<int>(vertices.size()))
            return false;
    return true;
}

}  // namespace

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    if (!Valid(vertices, triangles)) {
        Log::Error("physics", "MeshCollider \"" + gameObject().name() + "\": bad mesh (" +
                                  std::to_string(vertices.size()) + " vertices, " +
                                  std::to_string(triangles.size()) + " indexes); it has no surface now");
        vertices.clear();
        triangles.clear();
    }
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(const Vector3& scale) const {
    // With no triangles there is no shape, and the world then puts no object in Bullet.
    if (triangles_.empty())
        return nullptr;
    std::vector<btScalar> vertices;
    vertices.reserve(vertices_.size() * 3);
    for (const Vector3& v : vertices_) {
        // The scale is worked into the vertices here, so a change of scale needs a new shape.
        const Vector3 scaled = Vector3::Scale(v, scale);
        vertices.insert(vertices.end(), {scaled.x, scaled.y, scaled.z});
    }
    std::vector<int> indices = triangles_;
    // The arrays point into the vectors; moving a vector keeps its buffer.
    auto arrays = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(indices.size() / 3), indices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(vertices_.size()), vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
    return std::make_unique<OwnedTriangleMeshShape>(std::move(arrays), std::move(vertices),
                                                    std::move(indices));
}

}  // namespace engine
