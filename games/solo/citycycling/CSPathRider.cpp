/*
 * Keeps a rider on its waypoint loop: the path's children become an ordered list, and each trigger
 * contact with one of them selects its successor as the target.
 */
#include "games/solo/citycycling/CSPathRider.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace citycycling {

void CSPathRider::SetPathTriggers() {
    if (!path)
        return;
    pathTriggers.clear();
    for (engine::Transform* child : path->transform().children())
        pathTriggers.emplace_back(&child->gameObject());
}

engine::GameObject* CSPathRider::NextWaypoint(const engine::GameObject& entered) const {
    if (!entered.CompareTag(kPathTag))
        return nullptr;
    bool own = false;
    // Compares identity before names, so a waypoint of another loop is rejected even when it has
    // the same name.
    for (const auto& waypoint : pathTriggers) own = own || waypoint.get() == &entered;
    if (!own)
        return nullptr;
    // With four waypoints, entering index 3 gives (3 + 1) % 4 = 0, which closes the loop.
    for (std::size_t i = 0; i < pathTriggers.size(); ++i)
        if (pathTriggers[i] && pathTriggers[i]->name() == entered.name())
            return pathTriggers[(i + 1) % pathTriggers.size()].get();
    return nullptr;
}

void CSPathRider::OnTriggerEnter(engine::Collider& other) {
    if (engine::GameObject* next = NextWaypoint(other.gameObject()))
        currentTarget = next;
}

}  // namespace citycycling
