/*
 * Holds the measures of the three courses and turns one into the centre-line points from which the
 * world is built.
 */
#include "games/solo/shark/SharkCourse.h"

#include <array>
#include <cmath>

#include "engine/math/Mathf.h"
#include "games/solo/shark/BSGlobal.h"

namespace shark {
namespace {

constexpr std::array<SharkCourse, BSGlobal::kLevels> kCourses{{
    {"第一关 · 海洋", SharkCourse::Shore::Buoys, 150, 0.53f, 0, 0, 22, 30, 30},
    {"第二关 · 芦苇荡", SharkCourse::Shore::Reeds, 130, 1.1f, 3, 0.22f, 28, 30, 24},
    {"第三关 · 河流", SharkCourse::Shore::Banks, 150, 0.8f, 4, 0.2f, 34, 28, 18},
}};

}  // namespace

const SharkCourse& CourseOfLevel(int level) {
    // A level out of range gets the nearest course: -1 gives the first.
    return kCourses[static_cast<std::size_t>(engine::Mathf::Clamp(level, 0, BSGlobal::kHighestLevel))];
}

std::vector<engine::Vector3> CourseNodes(const SharkCourse& course) {
    std::vector<engine::Vector3> points;
    for (int i = 0; i < course.nodes; ++i) {
        const float angle = 2 * engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(course.nodes);
        // On the second course node 0 lies at 130 × 1.22 = 158.6, and node 14, where cos(3π) is
        // -1, at 130 × 0.78 = 101.4.
        const float r =
            course.radius * (1 + course.wobble * std::cos(static_cast<float>(course.lobes) * angle));
        points.emplace_back(r * std::cos(angle), 0.f, course.flatten * r * std::sin(angle));
    }
    return points;
}

}  // namespace shark
