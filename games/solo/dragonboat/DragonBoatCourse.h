#pragma once
// The water of the dragon-boat race: three lanes side by side along one gently winding course. A
// lane's nodes run down its middle; the finish crosses all three near the end, and one more node
// beyond it keeps a finished boat heading on.

#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace dragonboat {

struct DragonBoatCourse {
    static constexpr float kWaterHeight = 29.3f;
    static constexpr float kLaneSpacing = 14;
    static constexpr float kFinishZ = 480;
    static constexpr const char* kPathName = "Path";

    // The nodes of a lane (0 to 2), in rowing order, on the water.
    [[nodiscard]] static std::vector<engine::Vector3> Nodes(int lane);
    // Where a lane's boat starts, facing the lane's first node.
    [[nodiscard]] static engine::Vector3 Start(int lane);
    // The tag of a lane's nodes.
    [[nodiscard]] static std::string NodeTag(int lane);
    // The sideways offset of the course at a distance z along it.
    [[nodiscard]] static float Bend(float z);
};

}  // namespace dragonboat
