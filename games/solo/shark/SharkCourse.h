#pragma once
// The courses of the shark escape's three levels: a looped river (or sea lane) whose centre line is
// r(θ) = radius × (1 + wobble × cos(lobes × θ)), at x = r cos θ and z = flatten × r sin θ, with a
// path node every `nodes`-th part of the turn, rowed counter-clockwise from node 0 at θ = 0. The
// boat starts on node 0; the finish lies on the last stretch, just before node 0, so a win takes
// a whole lap; the shark waits behind the start.
//
// The sizes fit the boat and the shark: a course of 700 to 1,000 units takes about a minute at a
// steady pull (12 to 20 units a second), every bend is gentle enough for the boat's 50 degrees a
// second, and the lanes stay far enough apart that no node's zone is met out of turn.

#include <vector>

#include "engine/math/Vector3.h"

namespace shark {

struct SharkCourse {
    enum class Shore {
        Buoys,  // open sea: a buoy at each end of every node's gate
        Reeds,  // a lane through the reeds
        Banks,  // a river between earth banks
    };

    const char* title;
    Shore shore;
    float radius;
    float flatten;
    int lobes;
    float wobble;
    int nodes;
    float width;        // of the lane, and of every node's gate
    float sharkBehind;  // how far behind the start the shark waits
};

// The course of level 0 to 2.
[[nodiscard]] const SharkCourse& CourseOfLevel(int level);

// The centre line's points, one per path node, in rowing order.
[[nodiscard]] std::vector<engine::Vector3> CourseNodes(const SharkCourse& course);

}  // namespace shark
