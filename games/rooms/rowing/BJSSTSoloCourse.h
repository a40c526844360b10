#pragma once
// The single-player race's course: a looped canal with banks, an oval of two straights joined by
// two half circles, rowed clockwise seen from above. Its centre line starts at the end line (the
// origin, heading +z) and is kLap scene units long; a place on it is its distance along the line
// from the end line and its offset to the right of the heading. The user's boat rows the outer
// lane, the computer's the inner one, both starting just behind the end line, which they cross a
// moment after "go" and again after a lap. At a steady pace a boat covers 4.5 scene units per
// metre of the workout (its speed is 3 × 1.5 × the machine's), so a lap is a race of about 200 m.

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace rowingrooms {

class BJSSTSoloCourse {
public:
    static constexpr float kStraight = 260;
    static constexpr float kRadius = 60;
    static constexpr float kHalfWidth = 16;
    static constexpr float kPlayerLane = -5;
    static constexpr float kComputerLane = 5;
    // How far behind the end line the boats start.
    static constexpr float kStartBehind = 8;
    static constexpr float kNodeSpacing = 30;
    static constexpr const char* kPathName = "Node";
    static constexpr const char* kNodeTag = "AINode";

    [[nodiscard]] static float Lap();
    // The place `along` units down the centre line (any real number; it wraps at a lap), `offset`
    // units to the right of the heading, on the water.
    [[nodiscard]] static engine::Vector3 Point(float along, float offset);
    // The heading there, a unit vector on the water.
    [[nodiscard]] static engine::Vector3 Heading(float along);
    [[nodiscard]] static engine::Quaternion Facing(float along);
    // Where a boat of that lane starts, facing the end line.
    [[nodiscard]] static engine::Vector3 Start(float lane) { return Point(-kStartBehind, lane); }

    // The water (with its collider and lines), the banks and the island.
    static void BuildWater();
    // The end line's trigger zone across the canal, with its posts and banner.
    static engine::GameObject& BuildEndLine();
    // The computer's path nodes along its lane: trigger gates tagged kNodeTag under one parent.
    static engine::Transform& BuildPath();

    BJSSTSoloCourse() = delete;
};

}  // namespace rowingrooms
