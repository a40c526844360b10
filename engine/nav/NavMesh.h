#pragma once
// The navigation mesh of the scene: where agents can walk. A scene builder hands over the
// walkable geometry (roads, ground, and the obstacles standing on them, in world coordinates);
// Recast turns it into polygons that Detour's agents follow. A triangle is ground when it faces
// up, that is when Vector3::Cross(b - a, c - a) points up, and is not steeper than the slope limit.

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;  // how far the mesh keeps from walls and obstacles
    float agentHeight = 2.0f;  // the headroom an agent needs
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;  // degrees
    float cellSize = 0.1667f;     // horizontal resolution of the build
    float cellHeight = 0.1f;      // vertical resolution of the build
    // The longest edge of the mesh's outline, in world units; long thin ground (a road of many
    // kilometres) needs long edges, or its outline gets too many corners to cut into polygons.
    float maxEdgeLength = 12.0f;
};

class NavMesh {
public:
    // Builds the mesh and replaces the one before; agents join it in the next frame. Bad geometry
    // (no triangles, an index out of range, a count that is not a multiple of three) or geometry
    // with nothing walkable is logged, and the scene is left without a mesh.
    static bool Build(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                      const NavMeshBuildSettings& settings = {});
    static void Clear();
    [[nodiscard]] static bool isBuilt();
};

}  // namespace engine
