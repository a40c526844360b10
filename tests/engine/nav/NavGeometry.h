#pragma once
// Walkable geometry for the navigation tests: flat ground and boxes standing on it.

#include <vector>

#include "engine/math/Vector3.h"

namespace engine::testing {

struct NavGeometry {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;

    // A level rectangle from (x0, z0) to (x1, z1), facing up.
    NavGeometry& Ground(float x0, float z0, float x1, float z1, float y = 0) {
        Quad({x0, y, z0}, {x0, y, z1}, {x1, y, z0}, {x1, y, z1});
        return *this;
    }
    // A box's top and four sides (an obstacle on the ground).
    NavGeometry& Box(const Vector3& center, const Vector3& size) {
        const Vector3 h = size * 0.5f;
        const float x0 = center.x - h.x, x1 = center.x + h.x;
        const float y0 = center.y - h.y, y1 = center.y + h.y;
        const float z0 = center.z - h.z, z1 = center.z + h.z;
        Ground(x0, z0, x1, z1, y1);
        Quad({x0, y0, z0}, {x0, y1, z0}, {x1, y0, z0}, {x1, y1, z0});
        Quad({x0, y0, z1}, {x0, y1, z1}, {x1, y0, z1}, {x1, y1, z1});
        Quad({x0, y0, z0}, {x0, y1, z0}, {x0, y0, z1}, {x0, y1, z1});
        Quad({x1, y0, z0}, {x1, y1, z0}, {x1, y0, z1}, {x1, y1, z1});
        return *this;
    }

private:
    // Two triangles a-b-c and b-d-c.
    void Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
        const int first = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
    }
};

}  // namespace engine::testing
