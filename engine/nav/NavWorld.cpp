/*
 * Keeps the agents and Detour's crowd in step. Build makes the mesh, the query object and the
 * crowd together, and Clear drops them and raises the generation, which marks older crowd indexes
 * as stale. Once per frame Step joins agents that are not in the crowd yet, notices Transforms
 * moved from outside, sends waiting destinations, updates the crowd, and lets Follow write
 * positions and headings back. An agent's destination lives in the agent itself, so it outlasts a
 * lost crowd place and is requested again after the next Join.
 */
#include "engine/nav/NavWorld.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"

namespace engine::detail {
namespace {

// Fixed when the crowd is created; Join refuses any agent beyond it.
constexpr int kMaxAgents = 128;
constexpr int kQueryNodes = 2048;
constexpr int kMaxCorners = 64;
// An agent this close to its destination has arrived (the crowd only slows down towards it).
constexpr float kArrived = 0.05f;

using Point = std::array<float, 3>;
Point ToPoint(const Vector3& v) {
    return {v.x, v.y, v.z};
}
Vector3 ToVector(const float* p) {
    return {p[0], p[1], p[2]};
}

// Exact equality is enough, because writtenPosition_ is taken from the Transform itself: any
// difference means that something else has moved the object.
bool SamePosition(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

}  // namespace

void NavWorld::MeshDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}
void NavWorld::QueryDeleter::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}
void NavWorld::CrowdDeleter::operator()(dtCrowd* crowd) const {
    dtFreeCrowd(crowd);
}

// The first call also registers the frame step and the reset hook, so navigation costs nothing per
// frame until something asks for the world.
NavWorld& NavWorld::Get() {
    // Never destroyed: agents that outlive a test run may still unregister at exit.
    static NavWorld* world = [] {
        auto* w = new NavWorld();
        Loop::AddSystem(FramePhase::AfterUpdate, [] { Get().Step(Time::deltaTime()); });
        Loop::AddResetHook([] { Get().Clear(); });
        return w;
    }();
    return *world;
}

NavWorld::NavWorld() = default;
NavWorld::~NavWorld() = default;

// --- The mesh ---------------------------------------------------------------------------------

bool NavWorld::Build(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                     const NavMeshBuildSettings& settings) {
    // The old mesh goes before the new one is tried, so a failed build leaves no mesh at all and
    // not the previous one.
    Clear();
    // The crowd sizes its neighbour grid from this radius, so 0, which the tile builder accepts,
    // is refused here. The negated form refuses NaN as well.
    if (!(settings.agentRadius > 0)) {
        Log::Error("nav", "NavMesh: the agent radius must be above 0");
        return false;
    }
    std::string error;
    NavTileData tile = BuildNavTile(vertices, triangles, settings, error);
    if (!tile.data) {
        Log::Error("nav", "NavMesh: " + error + "; the scene has no navigation mesh");
        return false;
    }
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh frees the block itself, but only once init has succeeded; on
    // failure the tile still owns it and frees it on return.
    if (!mesh || dtStatusFailed(mesh->init(tile.data.get(), tile.size, DT_TILE_FREE_DATA))) {
        Log::Error("nav", "NavMesh: Detour could not load the built mesh");
        return false;
    }
    tile.data.release();  // the mesh owns it now
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd(dtAllocCrowd());
    if (!query || dtStatusFailed(query->init(mesh.get(), kQueryNodes)) || !crowd ||
        !crowd->init(kMaxAgents, settings.agentRadius, mesh.get())) {
        Log::Error("nav", "NavMesh: out of memory for the mesh's queries");
        return false;
    }
    // The members are set only when all three objects are ready. Other methods test crowd_ alone
    // and rely on mesh_ and query_ being there with it.
    mesh_ = std::move(mesh);
    query_ = std::move(query);
    crowd_ = std::move(crowd);
    settings_ = settings;
    return true;
}

void NavWorld::Clear() {
    crowd_.reset();  // it refers to the mesh
    query_.reset();
    mesh_.reset();
    // An agent that is not in agents_ misses the loop below and keeps its old index; the changed
    // generation is how Join and Leave tell that the index is stale.
    ++generation_;
    for (NavMeshAgent* agent : agents_) {
        agent->crowdIndex_ = -1;
        // hasDestination_ is left alone, so an agent still under way has its destination requested
        // again once it joins the next crowd.
        agent->requested_ = false;
    }
}

// --- Agents -----------------------------------------------------------------------------------

void NavWorld::Add(NavMeshAgent& agent) {
    // A scene builder may have sent the agent off before it was enabled: it keeps its place.
    if (agent.crowdIndex_ < 0 || agent.meshGeneration_ != generation_) {
        agent.crowdIndex_ = -1;
        agent.writtenPosition_ = agent.transform().position();
    }
    // An agent listed twice would be followed, and so turned, twice per frame.
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end())
        agents_.push_back(&agent);
}

// The destination stays with the agent: if it is added again before arriving, Step joins it and
// sends the request anew.
void NavWorld::Remove(NavMeshAgent& agent) {
    Leave(agent);
    std::erase(agents_, &agent);
}

// Does nothing for an agent already in the current crowd, so Step can call it every frame.
// Otherwise it claims a slot at the Transform's position; a caller that wants a member placed
// afresh must call Leave first.
bool NavWorld::Join(NavMeshAgent& agent) {
    if (!crowd_ || !agent.isActiveAndEnabled())
        return false;
    if (agent.crowdIndex_ >= 0 && agent.meshGeneration_ == generation_)
        return true;
    agent.crowdIndex_ = -1;
    const Vector3 position = agent.transform().position();
    const Point at = ToPoint(position);
    // Zeroed parameters are enough to claim a slot. ParametersChanged fills in the real ones
    // below, once crowdIndex_ is set, since it returns early without an index.
    dtCrowdAgentParams params{};
    const int index = crowd_->addAgent(at.data(), &params);
    if (index < 0) {
        Log::Error("nav", "NavMeshAgent \"" + agent.gameObject().name() + "\": more than " +
                              std::to_string(kMaxAgents) + " agents; this one stands still");
        return false;
    }
    // The crowd hands out a slot even when no polygon is near the position. It is given back here,
    // or agents standing off the mesh would use up the places.
    if (crowd_->getAgent(index)->state == DT_CROWDAGENT_STATE_INVALID) {
        crowd_->removeAgent(index);
        return false;
    }
    agent.crowdIndex_ = index;
    agent.meshGeneration_ = generation_;
    agent.writtenPosition_ = position;
    agent.requested_ = false;
    ParametersChanged(agent);
    return true;
}

// The generation test protects other agents: after a rebuild, index 3 may belong to a different
// one, which a stale index would throw out.
void NavWorld::Leave(NavMeshAgent& agent) {
    if (crowd_ && agent.crowdIndex_ >= 0 && agent.meshGeneration_ == generation_)
        crowd_->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
}

void NavWorld::ParametersChanged(NavMeshAgent& agent) {
    if (!crowd_ || agent.crowdIndex_ < 0)
        return;
    // The crowd replaces its whole parameter block, so every field needed must be set on each
    // call. The two ranges scale with the radius: 0.5 gives 6 and 15 units.
    dtCrowdAgentParams params{};
    params.radius = settings_.agentRadius;
    params.height = settings_.agentHeight;
    params.maxAcceleration = std::max(0.0f, agent.acceleration_);
    // A stopped agent keeps its path and slows to a halt.
    params.maxSpeed = agent.isStopped_ ? 0.0f : std::max(0.0f, agent.speed_);
    params.collisionQueryRange = params.radius * 12;
    params.pathOptimizationRange = params.radius * 30;
    params.updateFlags =
        DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
    params.separationWeight = 2;
    crowd_->updateAgentParameters(agent.crowdIndex_, &params);
}

// The agent must already be in the crowd. The extents are half sizes: radius 0.5 and height 2
// search 1 unit to each side and 4 up and down. The crowd gets the nearest mesh point, while
// destination_ keeps what was asked for. Failure is reported by clearing hasDestination_, which
// SetDestination returns.
void NavWorld::Request(NavMeshAgent& agent) {
    const Point target = ToPoint(agent.destination_);
    const float reach = std::max(2 * settings_.agentRadius, 1.0f);
    const Point extents{reach, std::max(2 * settings_.agentHeight, 2.0f), reach};
    dtPolyRef ref = 0;
    Point nearest{};
    query_->findNearestPoly(target.data(), extents.data(), crowd_->getFilter(0), &ref, nearest.data());
    if (ref && crowd_->requestMoveTarget(agent.crowdIndex_, ref, nearest.data())) {
        agent.requested_ = true;
        return;
    }
    Log::Warning("nav", "NavMeshAgent \"" + agent.gameObject().name() +
                            "\": no navigation mesh near the destination " + agent.destination_.ToString());
    agent.hasDestination_ = false;
}

bool NavWorld::SetDestination(NavMeshAgent& agent, const Vector3& target) {
    if (!Join(agent)) {
        Log::Warning("nav", "NavMeshAgent.SetDestination on \"" + agent.gameObject().name() +
                                "\", which is not on a navigation mesh");
        return false;
    }
    agent.destination_ = target;
    agent.hasDestination_ = true;
    agent.arrived_ = false;
    Request(agent);
    return agent.hasDestination_;
}

bool NavWorld::Warp(NavMeshAgent& agent, const Vector3& position) {
    // Join returns at once for a current member, so without leaving first the agent would keep its
    // old place in the crowd.
    Leave(agent);
    agent.transform().SetPosition(position);
    agent.hasDestination_ = false;
    agent.arrived_ = false;
    if (!Join(agent)) {
        Log::Warning("nav", "NavMeshAgent.Warp of \"" + agent.gameObject().name() +
                                "\": no navigation mesh near " + position.ToString());
        return false;
    }
    // The crowd has moved the point onto the mesh. Recording the result as written keeps the next
    // Step from taking it for an outside move and placing the agent again.
    agent.transform().SetPosition(ToVector(crowd_->getAgent(agent.crowdIndex_)->npos));
    agent.writtenPosition_ = agent.transform().position();
    return true;
}

void NavWorld::Stop(NavMeshAgent& agent, bool stopped) {
    agent.isStopped_ = stopped;
    ParametersChanged(agent);
}

// Pending covers the whole wait: a destination not yet handed over, an agent without a crowd
// place, and a request the crowd is still working on. A failed search is not pending; Follow deals
// with it.
bool NavWorld::PathPending(const NavMeshAgent& agent) const {
    if (!agent.hasDestination_ || agent.arrived_)
        return false;
    if (!agent.requested_ || !crowd_ || agent.crowdIndex_ < 0)
        return true;
    const unsigned char state = crowd_->getAgent(agent.crowdIndex_)->targetState;
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// --- The frame --------------------------------------------------------------------------------

void NavWorld::Step(float seconds) {
    // When no time passes, moved Transforms and waiting destinations are left for the next frame
    // that does advance.
    if (!crowd_ || seconds <= 0)
        return;
    for (NavMeshAgent* agent : agents_) {
        if (!Join(*agent))
            continue;
        // A written Transform puts the agent where it was put.
        if (!SamePosition(agent->transform().position(), agent->writtenPosition_)) {
            // Leaving and joining places the agent afresh at the Transform's position. Join also
            // clears requested_, so the check below asks for a new path from there.
            Leave(*agent);
            if (!Join(*agent))
                continue;
        }
        ParametersChanged(*agent);
        if (agent->hasDestination_ && !agent->arrived_ && !agent->requested_)
            Request(*agent);
    }
    // The crowd plans and moves here, so joins and requests must come before it and reading
    // positions back after it.
    crowd_->update(seconds, nullptr);
    for (NavMeshAgent* agent : agents_)
        if (agent->crowdIndex_ >= 0)
            Follow(*agent, seconds);
}

// Adds up the straight stretches from the agent through the path's corners: from the origin by (3,
// 0, 0) to (3, 0, 4) is 3 + 4 = 7. No corners left gives 0, which Follow takes as arrival. At most
// kMaxCorners corners are counted.
float NavWorld::PathLength(NavMeshAgent& agent) {
    dtCrowdAgent* crowdAgent = crowd_->getEditableAgent(agent.crowdIndex_);
    std::array<float, kMaxCorners * 3> corners{};
    std::array<unsigned char, kMaxCorners> flags{};
    std::array<dtPolyRef, kMaxCorners> polys{};
    const int count =
        crowdAgent->corridor.findCorners(corners.data(), flags.data(), polys.data(), kMaxCorners,
                                         query_.get(), crowd_->getFilter(crowdAgent->params.queryFilterType));
    float length = 0;
    const float* from = crowdAgent->npos;
    for (int i = 0; i < count; ++i) {
        length += dtVdist(from, &corners[static_cast<std::size_t>(i) * 3]);
        from = &corners[static_cast<std::size_t>(i) * 3];
    }
    return length;
}

void NavWorld::Follow(NavMeshAgent& agent, float seconds) {
    dtCrowdAgent* crowdAgent = crowd_->getEditableAgent(agent.crowdIndex_);
    if (crowdAgent->state == DT_CROWDAGENT_STATE_INVALID)
        return;
    if (agent.hasDestination_ && !agent.arrived_) {
        // Resetting the target below takes the crowd out of the failed state, so the warning
        // appears once. requested_ stays set, so Step does not repeat the search every frame.
        if (crowdAgent->targetState == DT_CROWDAGENT_TARGET_FAILED) {
            Log::Warning("nav", "NavMeshAgent \"" + agent.gameObject().name() + "\": no path to " +
                                    agent.destination_.ToString());
            // It stays where it is, as far from its destination as ever.
            crowd_->resetMoveTarget(agent.crowdIndex_);
            agent.remaining_ = Mathf::Infinity;
        } else if (crowdAgent->targetState == DT_CROWDAGENT_TARGET_VALID) {
            agent.remaining_ = PathLength(agent);
            // A stoppingDistance_ of 0 still counts as arrived within 0.05, whereas 2 ends the
            // walk with up to 2 units of path left.
            if (agent.remaining_ <= std::max(agent.stoppingDistance_, kArrived)) {
                // Copied before resetMoveTarget, which clears the crowd's own targetPos.
                const Point end{crowdAgent->targetPos[0], crowdAgent->targetPos[1], crowdAgent->targetPos[2]};
                const dtPolyRef endPoly = crowdAgent->corridor.getLastPoly();
                crowd_->resetMoveTarget(agent.crowdIndex_);
                agent.arrived_ = true;
                if (agent.stoppingDistance_ <= kArrived) {
                    // Close enough to call it there: stand exactly on the destination.
                    dtVcopy(crowdAgent->npos, end.data());
                    dtVset(crowdAgent->vel, 0, 0, 0);
                    dtVset(crowdAgent->nvel, 0, 0, 0);
                    crowdAgent->corridor.reset(endPoly, end.data());
                    agent.remaining_ = 0;
                }
            }
        }
    }
    Transform& t = agent.transform();
    t.SetPosition(ToVector(crowdAgent->npos));
    // Read back from the Transform and not copied from npos, so that Step's exact comparison holds
    // even if storing the position rounds it.
    agent.writtenPosition_ = t.position();

    // Turn the heading (only) towards the direction of travel.
    const Vector3 velocity(crowdAgent->vel[0], 0, crowdAgent->vel[2]);
    if (velocity.magnitude() < 0.01f || agent.angularSpeed_ <= 0)
        return;
    const Vector3 forward = t.forward();
    // An object facing straight up or down has no heading to turn from.
    if (Vector3(forward.x, 0, forward.z).magnitude() < 1e-4f)
        return;
    // Measured from +z towards +x, so facing +x is 90 degrees. At yaw 0, wanting 90, with 120
    // degrees per second over 0.1 seconds, the agent turns 12 degrees this frame.
    const float yaw = std::atan2(forward.x, forward.z) * Mathf::Rad2Deg;
    const float wanted = std::atan2(velocity.x, velocity.z) * Mathf::Rad2Deg;
    const float turned = Mathf::MoveTowardsAngle(yaw, wanted, agent.angularSpeed_ * seconds);
    // Only the change in yaw is applied, multiplied on the left so that it turns about the world's
    // up axis and keeps pitch and roll. DeltaAngle takes the short way round: from 350 to 2 is 12.
    t.SetRotation(Quaternion::AngleAxis(Mathf::DeltaAngle(yaw, turned), Vector3::up()) * t.rotation());
}

}  // namespace engine::detail
