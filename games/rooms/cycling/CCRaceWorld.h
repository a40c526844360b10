#pragma once
// The 3D half of a cycling race scene, drawn from a course of the course file and the scene's
// course table: the ground (a height field following the centre line, tagged "Terrain"), the
// road with its edges, the zones of the table (resistance zones in their colours, bends,
// checkpoints, path nodes, fireworks) and the eight rider figures on the start grid.

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "games/rooms/cycling/CCCourse.h"
#include "games/rooms/cycling/CCRiderSeats.h"

namespace cyclingrooms {

// What a race scene puts on its course, by centre-line point.
struct CCCourseTable {
    struct Zone {
        const char* name;  // "CPing", "CPo1", "CPo2" or "CXia"
        int point;
    };
    struct Bend {
        int first;  // the point where the bend begins
        int last;   // the point where it is done
    };

    const char* scene;
    int movementType;  // CCPlayerControl::Type
    std::vector<Zone> zones;
    std::vector<Bend> bends;
    int checkpointEvery = 0;  // 0: no checkpoints
    int pathNodeEvery = 0;    // 0: no path
    bool fireworks = false;

    // The tables of the three race scenes.
    [[nodiscard]] static const CCCourseTable* Of(const std::string& scene);
};

struct CCRaceWorld {
    static constexpr float kRoadWidth = 8;
    static constexpr const char* kPathName = "PathNode";
    static constexpr const char* kWindTemplate = "CCWind";

    engine::Vector3 extent;  // x and z of the ground
    std::array<engine::GameObject*, CCRiderSeats::kFigures> figures{};

    // Builds the world of `table` on `course`.
    void Build(const CCCourse& course, const CCCourseTable& table);

private:
    void Ground(const CCCourse& course);
    void Road(const CCCourse& course);
    void Zones(const CCCourse& course, const CCCourseTable& table);
    void Figures(const CCCourse& course, const CCCourseTable& table);

    engine::Transform* checkpoints_ = nullptr;
    engine::Transform* path_ = nullptr;
};

}  // namespace cyclingrooms
