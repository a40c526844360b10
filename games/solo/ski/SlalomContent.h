#pragma once
// The slalom slope's synthetic content, shared by its builder and its tests: a slope falling along
// +z, the skier's start, three lanes of nodes, a score item, a gate and a second item along the
// middle lane, and the finish.

#include <cmath>

namespace ski::slalom {

constexpr float kSlopeStart = -20;
constexpr float kSlopeEnd = 540;
constexpr float kSlopeHalfWidth = 30;
// Height lost per unit down the slope (about 6°).
constexpr float kDrop = 0.105f;
constexpr float kStartZ = 0;
constexpr float kLaneSpacing = 10;
constexpr int kNodes = 12;
constexpr float kFirstNode = 20;
constexpr float kNodeSpacing = 35;
constexpr const char* kNodeName = "Node";
constexpr const char* kNodeTag = "Node";
constexpr float kFirstItemZ = 80;
constexpr float kGateZ = 160;
constexpr float kSecondItemZ = 240;
constexpr float kFinishZ = 400;
constexpr float kGateWidth = 5;
constexpr float kItemWidth = 4;

// The ground's height at a point down the slope.
[[nodiscard]] constexpr float GroundHeight(float z) {
    return (kSlopeEnd - z) * kDrop;
}

}  // namespace ski::slalom
