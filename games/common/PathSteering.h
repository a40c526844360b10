#pragma once
// The path steering of the boats that follow a course of named nodes (the rowing games' waypoint
// boats, the room race's own boat, the single-player race's computer boat). Node i of a path is the
// child of `path` named `pathName` + " (" + i + ")": Path (0), Path (1)... in rowing order. A boat
// turns towards its current node by at most so many degrees a second and stays level.

#include <string>

#include "engine/core/Transform.h"

namespace gamekit {

class PathSteering {
public:
    // Node i of the path, or none.
    [[nodiscard]] static engine::Transform* Node(const engine::Transform* path, const std::string& pathName,
                                                 int i);
    // Turns the boat about its vertical axis towards the node by at most `degreesPerSecond` for this
    // frame, with pitch and roll 0; nothing without a node.
    static void TurnTowards(engine::Transform& boat, const engine::Transform* node, float degreesPerSecond);

    PathSteering() = delete;
};

}  // namespace gamekit
