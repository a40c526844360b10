#pragma once
// A race course of the family's course file (CCCourses.json, compiled into the library): its
// centre line (points about 10 m apart, the first on the start/finish line, one unit a metre)
// and its start grid (eight places with their yaw in degrees), by race scene name. A course
// the file lacks or cannot give whole reads as empty, with a log line.

#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace cyclingrooms {

struct CCCourse {
    struct Place {
        engine::Vector3 position;
        float yaw = 0;
    };

    std::vector<engine::Vector3> centreLine;
    std::vector<Place> startGrid;

    [[nodiscard]] bool empty() const { return centreLine.size() < 2 || startGrid.empty(); }

    // The course of that scene in the family's course file.
    [[nodiscard]] static CCCourse Of(std::string_view scene);
    // The course of that scene in a course file's text.
    [[nodiscard]] static CCCourse Parse(std::string_view text, std::string_view scene);
};

}  // namespace cyclingrooms
