#pragma once
// The synthetic content of the three city scenes: a road loop (a rounded rectangle whose straights
// carry hills: a climb, a level top and a descent), the city's landmarks along it, and the loop's
// geometry that the world builder, the waypoint loops and the tests share.
//
// Lengths are engine units (metres of the scene); the race distance is counted from speed, so the
// loop's length only sets how often the riders pass a landmark.

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "games/solo/citycycling/CSBuildTrigger.h"

namespace citycycling {

struct CityCourse {
    struct Hill {
        float start;        // along the loop, from the start line
        float climbLength;  // along the ground's plan
        float climbDegrees;
        float topLength;
        float descentDegrees;  // its length follows from the climb's height
    };
    struct Landmark {
        float at;    // along the loop
        float side;  // -1 left of the road, +1 right
        engine::Color color;
    };

    const char* scene;
    const char* title;
    CSBuildTrigger::City city;
    float straightX;  // the two long straights
    float straightZ;  // the two short ones
    float cornerRadius;
    std::vector<Hill> hills;
    std::vector<Landmark> landmarks;  // one per landmark text of the city, in list order
    engine::Color ground;

    static constexpr float kRoadWidth = 16;
    static constexpr int kLanes = 4;
    static constexpr float kLaneSpacing = 3.5f;

    // The loop's length.
    [[nodiscard]] float Length() const;
    // The point of the centre line at `s` along the loop (wrapping), with the road's height there.
    [[nodiscard]] engine::Vector3 PointAt(float s) const;
    // The level direction of travel at `s`.
    [[nodiscard]] engine::Vector3 DirectionAt(float s) const;
    // The height of the road at `s`.
    [[nodiscard]] float HeightAt(float s) const;
    // Lateral offset of lane 0 to 3 from the centre line (to the right of the direction of travel).
    [[nodiscard]] static float LaneOffset(int lane);
    // The point of a lane at `s`.
    [[nodiscard]] engine::Vector3 LanePointAt(int lane, float s) const;
    // Where a lane's waypoints lie: the ends of every corner and points between them, every 15°.
    [[nodiscard]] std::vector<float> WaypointStations() const;
};

// The three cities in the select scene's order: Beijing, Qingdao, Sichuan.
const std::vector<CityCourse>& CityCourses();

}  // namespace citycycling
