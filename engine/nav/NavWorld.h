#pragma once
// The Detour side of navigation (internal to engine/nav): the built mesh, its query object, the
// crowd that moves the agents, and the per-frame step that hands agents to the crowd and writes
// their positions back to the Transforms.

#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"

class dtCrowd;
class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

class NavMeshAgent;

namespace detail {

class NavWorld {
public:
    static NavWorld& Get();
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    bool Build(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
               const NavMeshBuildSettings& settings);
    void Clear();
    [[nodiscard]] bool built() const { return crowd_ != nullptr; }

    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    bool SetDestination(NavMeshAgent& agent, const Vector3& target);
    bool Warp(NavMeshAgent& agent, const Vector3& position);
    void Stop(NavMeshAgent& agent, bool stopped);
    [[nodiscard]] bool PathPending(const NavMeshAgent& agent) const;
    // Speed and acceleration are handed over in the next step.
    void ParametersChanged(NavMeshAgent& agent);

private:
    NavWorld();
    ~NavWorld();

    void Step(float seconds);
    // Puts the agent in the crowd if it is not there yet; false when it cannot stand on the mesh.
    bool Join(NavMeshAgent& agent);
    void Leave(NavMeshAgent& agent);
    void Request(NavMeshAgent& agent);
    void Follow(NavMeshAgent& agent, float seconds);
    [[nodiscard]] float PathLength(NavMeshAgent& agent);

    struct MeshDeleter {
        void operator()(dtNavMesh* mesh) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const;
    };
    struct CrowdDeleter {
        void operator()(dtCrowd* crowd) const;
    };
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
    NavMeshBuildSettings settings_;
    int generation_ = 0;
    std::vector<NavMeshAgent*> agents_;
};

}  // namespace detail
}  // namespace engine
