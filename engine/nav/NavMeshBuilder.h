#pragma once
// Recast's build of one navigation tile from triangles (internal to engine/nav): voxelise the
// geometry, keep what an agent can stand on, erode it by the agent's radius, and cut it into
// polygons with a height detail. The result is Detour tile data.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"

namespace engine::detail {

struct NavTileData {
    struct Free {
        void operator()(unsigned char* data) const;
    };
    std::unique_ptr<unsigned char, Free> data;
    int size = 0;
};

// The tile, or none with the reason in error.
[[nodiscard]] NavTileData BuildNavTile(const std::vector<Vector3>& vertices,
                                       const std::vector<int>& triangles,
                                       const NavMeshBuildSettings& settings, std::string& error);

}  // namespace engine::detail
