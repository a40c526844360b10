#pragma once
// The centre line of the mountain road of "20210330mountain road_1", and the hills it runs over.
// The ride's scene builder lays the road, its navigation mesh and the terrain from it; the
// scenic-ride stand-in server's simulated riders ride along it. Only the standard library.
//
// The road winds in lanes along +z through the small map's 2048-unit square, one lane after the
// other along +x, for about 36,000 units (10 km at the ride's 0.5 units per km/h and half-rate
// distance). The hills rise and fall along z, so a lane climbs and descends by up to 16 degrees
// and the turns between lanes are level.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace scenic::road {

struct Point {
    float x = 0;
    float y = 0;
    float z = 0;
};

// The small map's square.
inline constexpr float kCentreX = 1027.7378f;
inline constexpr float kCentreZ = -375.488f;
inline constexpr float kSquare = 2048;

inline constexpr int kLanes = 19;
inline constexpr float kLaneGap = 100;
inline constexpr float kLaneHalfLength = 925;
inline constexpr float kWidth = 8;
// Hills: height = kHillHeight * sin(2 pi z / kHillLength); steepest at kHillHeight * 2 pi / length
// = tan(16 degrees).
inline constexpr float kHillLength = 400;
inline constexpr float kHillHeight = 18.25f;

// The corners of the lanes in riding order (x, z), the start first.
inline constexpr std::array<Point, 2 * kLanes> kCorners = [] {
    std::array<Point, 2 * kLanes> corners{};
    const float firstX = kCentreX - kLaneGap * (kLanes - 1) / 2;
    for (int lane = 0; lane < kLanes; ++lane) {
        const float x = firstX + kLaneGap * static_cast<float>(lane);
        const float from = lane % 2 == 0 ? kCentreZ - kLaneHalfLength : kCentreZ + kLaneHalfLength;
        const float to = lane % 2 == 0 ? kCentreZ + kLaneHalfLength : kCentreZ - kLaneHalfLength;
        corners[static_cast<std::size_t>(2 * lane)] = {x, 0, from};
        corners[static_cast<std::size_t>(2 * lane + 1)] = {x, 0, to};
    }
    return corners;
}();

// The ground's height at a point of the square.
inline float HeightAt(float /*x*/, float z) {
    constexpr float kTwoPi = 6.2831853f;
    return kHillHeight * std::sin(kTwoPi * (z - kCentreZ) / kHillLength);
}

inline float FullLength() {
    float length = 0;
    for (std::size_t i = 1; i < kCorners.size(); ++i)
        length += std::hypot(kCorners[i].x - kCorners[i - 1].x, kCorners[i].z - kCorners[i - 1].z);
    return length;
}

// The point `distance` along the centre line (on the ground), clamped to the road's ends.
inline Point PointAt(float distance) {
    distance = std::max(distance, 0.f);
    for (std::size_t i = 1; i < kCorners.size(); ++i) {
        const Point& a = kCorners[i - 1];
        const Point& b = kCorners[i];
        const float segment = std::hypot(b.x - a.x, b.z - a.z);
        if (distance <= segment || i + 1 == kCorners.size()) {
            const float t = segment > 0 ? std::min(distance / segment, 1.f) : 0;
            const float x = a.x + (b.x - a.x) * t;
            const float z = a.z + (b.z - a.z) * t;
            return {x, HeightAt(x, z), z};
        }
        distance -= segment;
    }
    return {};
}

// The centre line of a road of `length` units (at most the full road), every `step` units, both
// ends included.
inline std::vector<Point> CentreLine(float length, float step = 4) {
    length = std::min(length, FullLength());
    std::vector<Point> points;
    for (float at = 0; at < length; at += step) points.push_back(PointAt(at));
    points.push_back(PointAt(length));
    return points;
}

}  // namespace scenic::road
