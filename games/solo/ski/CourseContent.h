#pragma once
// The ski course's synthetic content, shared by its builder and its tests: on flat ground a
// closed loop of radius kRadius, run anticlockwise seen from above from its start point
// (0, 0, -kRadius); the nodes "Node0" to "Node20" evenly along it (the last at the start), four
// checkpoints "Cube0" (at the start) to "Cube3" a quarter of the loop apart, and the end point a
// few units ahead of the start.

#include <cmath>

#include "engine/math/Vector3.h"

namespace ski::course {

constexpr float kRadius = 55;
constexpr int kNodes = 21;
constexpr int kCheckPoints = 4;
constexpr float kEndPointAhead = 3;
constexpr const char* kNodeName = "Node";
constexpr const char* kNodeTag = "Node";
constexpr const char* kSpeedEffect = "sudu";

// The point of the loop at `turn` (0 at the start, 1 once round).
[[nodiscard]] inline engine::Vector3 LoopPoint(float turn, float height = 0) {
    const float angle = turn * 2 * 3.14159265358979f;
    return engine::Vector3(kRadius * std::sin(angle), height, -kRadius * std::cos(angle));
}

}  // namespace ski::course
