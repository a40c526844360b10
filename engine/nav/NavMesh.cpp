/*
 * Forwards each static call to the navigation world returned by NavWorld::Get(); this class holds
 * no state of its own.
 */
#include "engine/nav/NavMesh.h"

#include "engine/nav/NavWorld.h"

namespace engine {

bool NavMesh::Build(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                    const NavMeshBuildSettings& settings) {
    return detail::NavWorld::Get().Build(vertices, triangles, settings);
}

void NavMesh::Clear() {
    detail::NavWorld::Get().Clear();
}

bool NavMesh::isBuilt() {
    return detail::NavWorld::Get().built();
}

}  // namespace engine
