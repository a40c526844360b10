#pragma once
// The courses that the simulated riders ride, one per race scene: the centre line (points about
// 10 m apart, one unit a metre, the first on the start line, a closed loop) and the start grid.
// They come from the race scenes' own course file, compiled into the server.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "standins/gameservers/common/ServerLog.h"

namespace cyclingserver {

struct CoursePose {
    engine::Vector3 position;
    engine::Quaternion rotation;  // heading along the line
};

class Course {
public:
    // A loop through the points; fewer than two points make a straight line along +z.
    Course(std::vector<engine::Vector3> centreLine, std::vector<CoursePose> startGrid);

    // The place `metres` along the line from the start, lap after lap.
    [[nodiscard]] CoursePose At(float metres) const;
    // The grid place of a seat (seats past the grid's places share them in turn).
    [[nodiscard]] const CoursePose& GridPlace(std::int32_t seat) const;
    [[nodiscard]] float lapMetres() const { return startOf_.back(); }

private:
    std::vector<engine::Vector3> line_;
    std::vector<float> startOf_;  // metres from the start to each point; the lap's length last
    std::vector<CoursePose> grid_;
};

// The courses of the scene ids 0 (racetrack), 1 (sea) and 2 (countryside).
class CyclingCourses {
public:
    static constexpr std::int32_t kScenes = 3;

    // Reads the course file's text; a scene whose course cannot be read rides a straight line,
    // with a log line.
    CyclingCourses(std::string_view json, const gameservers::ServerLog& log);
    // The courses compiled into the server.
    [[nodiscard]] static CyclingCourses Compiled(const gameservers::ServerLog& log);

    // The course of a scene id; an id out of range rides the first.
    [[nodiscard]] const Course& Of(std::int32_t sceneid) const;

private:
    std::vector<Course> courses_;
};

}  // namespace cyclingserver
