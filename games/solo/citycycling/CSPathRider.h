#pragma once
// What both kinds of rider share of their waypoint loop: the loop's parent, its waypoints in
// riding order and the waypoint the rider heads for. Entering one of its own waypoints (a zone
// tagged "PathTrigger") sends the rider on to the next, and from the last to the first; another
// rider's waypoint changes nothing.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "games/solo/citycycling/CSBikePlayer.h"

namespace citycycling {

class CSPathRider : public CSBikePlayer {
public:
    static constexpr const char* kPathTag = "PathTrigger";

    engine::Ref<engine::GameObject> path;
    std::vector<engine::Ref<engine::GameObject>> pathTriggers;
    engine::Ref<engine::GameObject> currentTarget;

    // Fills pathTriggers with the children of path in child order (nothing without a path).
    virtual void SetPathTriggers();

protected:
    // The waypoint after the one of that object's name in the loop, the first after the last; none
    // when the object is not tagged "PathTrigger" or is not one of this rider's waypoints.
    [[nodiscard]] engine::GameObject* NextWaypoint(const engine::GameObject& entered) const;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace citycycling
