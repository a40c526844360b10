/*
 * Computes the course from straight lanes, centred at x −14, 0 and 14, plus one shared sine bend.
 * The bend is 0 at z 0, so Start needs no offset.
 */
#include "games/solo/dragonboat/DragonBoatCourse.h"

#include <cmath>

namespace dragonboat {
namespace {

constexpr float kFirstNodeZ = 20;
constexpr float kNodeSpacing = 60;
constexpr float kLastNodeZ = 540;  // beyond the finish
constexpr float kBendWidth = 18;
constexpr float kBendLength = 160;

float LaneX(int lane) {
    return (static_cast<float>(lane) - 1) * DragonBoatCourse::kLaneSpacing;
}

}  // namespace

float DragonBoatCourse::Bend(float z) {
    return kBendWidth * std::sin(z / kBendLength);
}

std::vector<engine::Vector3> DragonBoatCourse::Nodes(int lane) {
    std::vector<engine::Vector3> nodes;
    // Steps 20, 80 and so on to 500, since 560 passes the limit: nine nodes, the last one 20
    // beyond the finish at 480.
    for (float z = kFirstNodeZ; z <= kLastNodeZ; z += kNodeSpacing)
        nodes.emplace_back(LaneX(lane) + Bend(z), kWaterHeight, z);
    return nodes;
}

engine::Vector3 DragonBoatCourse::Start(int lane) {
    return engine::Vector3(LaneX(lane), kWaterHeight, 0);
}

std::string DragonBoatCourse::NodeTag(int lane) {
    return "Lane" + std::to_string(lane) + "Node";
}

}  // namespace dragonboat
