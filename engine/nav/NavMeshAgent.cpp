/*
 * Hands the agent's calls to the single NavWorld, which owns the crowd and, as a friend, writes
 * this object's private fields back; only the clamping of speed and acceleration and the choice of
 * which remaining distance to report happen here.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/nav/NavWorld.h"

namespace engine {

// An agent sent off by a scene builder and destroyed before it was ever enabled still holds a
// place in the crowd.
NavMeshAgent::~NavMeshAgent() {
    if (crowdIndex_ >= 0)
        detail::NavWorld::Get().Remove(*this);
}

void NavMeshAgent::OnEnable() {
    detail::NavWorld::Get().Add(*this);
}

void NavMeshAgent::OnDisable() {
    detail::NavWorld::Get().Remove(*this);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    return detail::NavWorld::Get().SetDestination(*this, target);
}

void NavMeshAgent::SetSpeed(float speed) {
    speed_ = std::max(0.0f, speed);
    detail::NavWorld::Get().ParametersChanged(*this);
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    acceleration_ = std::max(0.0f, acceleration);
    detail::NavWorld::Get().ParametersChanged(*this);
}

float NavMeshAgent::remainingDistance() const {
    // remaining_ can still hold the length measured for an earlier destination while a new path is
    // being planned, so the pending case has to be answered first.
    if (pathPending())
        return Mathf::Infinity;
    return hasDestination_ ? remaining_ : 0.0f;
}

bool NavMeshAgent::pathPending() const {
    return detail::NavWorld::Get().PathPending(*this);
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    detail::NavWorld::Get().Stop(*this, stopped);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    return detail::NavWorld::Get().Warp(*this, position);
}

}  // namespace engine
