#pragma once
// The scene content of the room race's course: six lanes side by side on the water, lane i at
// x = 3 i (where the room-race server seats its members), the boats starting at z = 0 and rowing
// along +z, two scene units to the metre (the boats move at twice the machine's metres per second).
// Each lane has its own loop of path nodes, one trigger gate every 250 m over 6 km, and lines and
// marks every 50 m that tell a person how far the boats are.
//
// The boats of a seat (a man's and a woman's, both hidden) carry a switched-off character
// controller, the stroke clips, a hull, a name tag and the camera's target; the race wires its own
// boat and remote-boat components onto them.

#include <array>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace rooms {

class RaceCourse {
public:
    static constexpr int kLanes = 6;
    static constexpr float kLaneWidth = 3;
    static constexpr float kUnitsPerMetre = 2;
    static constexpr float kNodeSpacing = 500;
    static constexpr int kNodes = 24;
    static constexpr float kMarkSpacing = 100;
    static constexpr const char* kPathName = "Node";
    static constexpr const char* kNodeTag = "PathNode";

    [[nodiscard]] static engine::Vector3 StartOf(int lane);
    [[nodiscard]] static float Length() { return kNodeSpacing * static_cast<float>(kNodes); }

    // The water with its lanes and marks, under the parent.
    static void BuildWater(engine::Transform& parent);
    // The path of one lane: the parent of its nodes, each a trigger gate tagged kNodeTag.
    static engine::Transform& BuildPath(engine::Transform& parent, int lane);
    // A hidden boat of the lane (a man's or a woman's), without its race components.
    static engine::GameObject& BuildBoat(engine::Transform& parent, int lane, bool woman);

    RaceCourse() = delete;
};

}  // namespace rooms
