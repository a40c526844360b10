#pragma once
// The partner world's layout as tables: the ground, the lake, the three groups of start points,
// the loops the server's simulated users roam and the counts of the red packets' placement
// points. The world's scene builder and the stand-in server's simulated users both read them,
// so this header depends on nothing but the standard library.
//
// Coordinates are world units (metres); y is up, a yaw of 0 faces +z and 90 faces +x.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

namespace partner::world {

struct Point {
    float x = 0;
    float z = 0;
    float yaw = 0;  // degrees
};

// The ground: a square of kSize a side around the origin, sampled every kGroundStep.
inline constexpr float kSize = 240;
inline constexpr float kGroundStep = 4;
inline constexpr float kBorderHeight = 3;

// The lake for the boats: a rectangle of water at height 0, its bed kLakeDepth below.
struct Area {
    float minX, maxX, minZ, maxZ;
    [[nodiscard]] constexpr bool Contains(float x, float z) const {
        return x >= minX && x <= maxX && z >= minZ && z <= maxZ;
    }
};
inline constexpr Area kLake{30, 90, -60, 40};
inline constexpr float kLakeDepth = 2;
inline constexpr float kWaterLevel = 0;

// Low hills on the land, the lake's bed inside the lake (and along its shore).
inline float GroundHeight(float x, float z) {
    if (kLake.Contains(x, z))
        return -kLakeDepth;
    return 0.6f * std::sin(x * 0.05f) * std::sin(z * 0.04f);
}

// The start groups: cyclists on land, boats on the lake (their points 0.2 above the water, where
// a boat is placed 0.2 below), runners on the paths.
inline constexpr std::array<Point, 5> kCyclistStarts{
    {{-8, -30, 90}, {-4, -30, 90}, {0, -30, 90}, {4, -30, 90}, {8, -30, 90}}};
inline constexpr std::array<Point, 4> kBoatStarts{
    {{45, -40, 90}, {50, -40, 90}, {55, -40, 90}, {60, -40, 90}}};
inline constexpr std::array<Point, 5> kRunnerStarts{
    {{-30, 10, 90}, {-26, 10, 90}, {-22, 10, 90}, {-18, 10, 90}, {-14, 10, 90}}};
inline constexpr float kBoatStartHeight = kWaterLevel + 0.2f;

inline constexpr std::array<std::span<const Point>, 3> kStartGroups{std::span<const Point>(kCyclistStarts),
                                                                    std::span<const Point>(kBoatStarts),
                                                                    std::span<const Point>(kRunnerStarts)};

// The server hands out start points in turn, modulo the smallest group, so that every index it
// gives names a point of whichever group the user's avatar takes.
inline constexpr std::size_t kSmallestStartGroup =
    std::min({kCyclistStarts.size(), kBoatStarts.size(), kRunnerStarts.size()});

// A simulated user's round: a closed loop of corners, ridden at a speed with an animation id and
// a model code. Each loop runs along the row of its start group, so that it meets whoever starts
// there.
struct Loop {
    std::span<const Point> corners;
    float speed = 0;  // units per second
    std::int16_t animation = 0;
    std::int16_t model = 0;
    bool onWater = false;
};
inline constexpr std::array<Point, 4> kCyclistLoop{{{-20, -30, 0}, {20, -30, 0}, {20, 10, 0}, {-20, 10, 0}}};
inline constexpr std::array<Point, 4> kBoatLoop{{{38, -40, 0}, {80, -40, 0}, {80, 25, 0}, {38, 25, 0}}};
inline constexpr std::array<Point, 4> kRunnerLoop{{{-40, 10, 0}, {-5, 10, 0}, {-5, 25, 0}, {-40, 25, 0}}};
inline constexpr std::array<Loop, 3> kLoops{{
    {kCyclistLoop, 5.0f, 4, 1, false},  // a cyclist (model code 1)
    {kBoatLoop, 3.0f, 4, 11, true},     // a boat (11)
    {kRunnerLoop, 3.0f, 4, 21, false},  // a runner (21)
}};

// The red packets' placement points: three groups, each along one loop.
inline constexpr std::array<int, 3> kRedPacketPoints{8, 8, 8};

}  // namespace partner::world
