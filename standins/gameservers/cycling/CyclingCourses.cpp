/*
 * Reads the centre lines and start grids of the race scenes from JSON and turns a distance ridden
 * into a position and heading. Each scene is read on its own: one that fails is logged and gets a
 * straight line, so the others are unaffected and the list still has one course per scene id. A
 * Course measures its line once, when it is built, and At then only searches the stored distances.
 */
#include "standins/gameservers/cycling/CyclingCourses.h"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace cyclingserver {

// The race scenes' course file (games/rooms/cycling/CCCourses.json), compiled in by the build.
extern const std::string_view kCoursesJson;

namespace {

// The course file's keys, in the order of the scene ids.
constexpr std::array<const char*, CyclingCourses::kScenes> kSceneNames{"CCRacetrackScene", "CCSeaScene",
                                                                       "CCCountrysideScene"};
constexpr float kFallbackMetres = 1000;
constexpr float kDegreesPerRadian = 57.2957795f;

engine::Quaternion Heading(const engine::Vector3& from, const engine::Vector3& to) {
    // The yaw is 0 towards +z and 90 towards +x. The height difference is left out, so a rider
    // stays upright on a slope.
    const float yaw = std::atan2(to.x - from.x, to.z - from.z) * kDegreesPerRadian;
    return engine::Quaternion::Euler(0, yaw, 0);
}

// An array of exactly `count` numbers.
template <std::size_t count>
std::optional<std::array<float, count>> Numbers(simdjson::dom::element value) {
    simdjson::dom::array array;
    // simdjson's get returns an error code, so a true result here means failure, such as a value
    // that is not an array.
    if (value.get_array().get(array) || array.size() != count)
        return std::nullopt;
    std::array<float, count> numbers{};
    std::size_t i = 0;
    for (simdjson::dom::element item : array) {
        double number = 0;
        if (item.get_double().get(number) || !std::isfinite(number))
            return std::nullopt;
        numbers[i++] = static_cast<float>(number);
    }
    return numbers;
}

// The course under `name`, or the reason why it cannot be read.
std::optional<Course> ReadCourse(simdjson::dom::element root, const char* name, std::string& why) {
    simdjson::dom::array line;
    simdjson::dom::array grid;
    // A missing key makes an error that passes through the rest of the chain, so this one test
    // covers both an absent scene and a list of the wrong type.
    if (root[name]["centreLine"].get_array().get(line) || root[name]["startGrid"].get_array().get(grid)) {
        why = "it has no centreLine and startGrid lists";
        return std::nullopt;
    }
    std::vector<engine::Vector3> points;
    for (simdjson::dom::element item : line) {
        const auto point = Numbers<3>(item);
        if (!point) {
            why = "a centreLine point is not three numbers";
            return std::nullopt;
        }
        points.emplace_back((*point)[0], (*point)[1], (*point)[2]);
    }
    // Checked here because the constructor would quietly put its straight line in place of so
    // short a list, and nothing would be logged.
    if (points.size() < 2) {
        why = "its centreLine has fewer than two points";
        return std::nullopt;
    }
    std::vector<CoursePose> places;
    for (simdjson::dom::element item : grid) {
        const auto place = Numbers<4>(item);
        if (!place) {
            why = "a startGrid place is not x, y, z and a yaw";
            return std::nullopt;
        }
        places.push_back(
            {{(*place)[0], (*place)[1], (*place)[2]}, engine::Quaternion::Euler(0, (*place)[3], 0)});
    }
    return Course(std::move(points), std::move(places));
}

}  // namespace

Course::Course(std::vector<engine::Vector3> centreLine, std::vector<CoursePose> startGrid)
    : line_(std::move(centreLine)), grid_(std::move(startGrid)) {
    // Two points still close into a loop: the straight line runs 1000 m along +z and back again, a
    // lap of 2000 m.
    if (line_.size() < 2)
        line_ = {engine::Vector3::zero(), {0, 0, kFallbackMetres}};
    // One entry more than there are points, since the last stretch leads back to the first point.
    // Points at 0, 10 and 20 m on a straight line give 0, 10, 20 and 40.
    startOf_.push_back(0);
    for (std::size_t i = 0; i < line_.size(); ++i)
        startOf_.push_back(startOf_.back() +
                           engine::Vector3::Distance(line_[i], line_[(i + 1) % line_.size()]));
    // GridPlace takes the seat modulo the grid's size, so the grid must hold at least one place.
    if (grid_.empty())
        grid_.push_back({line_[0], Heading(line_[0], line_[1])});
}

CoursePose Course::At(float metres) const {
    const float lap = lapMetres();
    // fmod keeps the sign of its input, so a negative distance is moved up by a lap: -5 on a 2000
    // m lap becomes 1995.
    float along = lap > 0 ? std::fmod(metres, lap) : 0;
    if (along < 0)
        along += lap;
    // The search leaves out the lap's length, which keeps i on a real point and i + 1 inside
    // startOf_. With startOf_ 0, 1000, 2000 and 1500 m along, i is 1 and t is 0.5, halfway back
    // from the second point to the first.
    const auto next = std::upper_bound(startOf_.begin(), startOf_.end() - 1, along);
    const auto i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, next - startOf_.begin() - 1));
    const engine::Vector3& from = line_[i];
    const engine::Vector3& to = line_[(i + 1) % line_.size()];
    const float length = startOf_[i + 1] - startOf_[i];
    const float t = length > 0 ? (along - startOf_[i]) / length : 0;
    return {engine::Vector3::Lerp(from, to, t), Heading(from, to)};
}

const CoursePose& Course::GridPlace(std::int32_t seat) const {
    // A negative seat counts as seat 0; seat 5 on a grid of 4 places gets place 1.
    return grid_[static_cast<std::size_t>(std::max(seat, 0)) % grid_.size()];
}

CyclingCourses::CyclingCourses(std::string_view json, const gameservers::ServerLog& log) {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    // simdjson reads a little past the end of its input, hence the padded copy. The elements point
    // into the parser's own memory, so the parser has to live until the last course is read.
    const simdjson::padded_string text(json);
    const bool parsed = !parser.parse(text).get(root);
    for (const char* name : kSceneNames) {
        // This reason stands if the whole text failed to parse; otherwise ReadCourse replaces it
        // with its own.
        std::string why = "the course file is not JSON";
        std::optional<Course> course = parsed ? ReadCourse(root, name, why) : std::nullopt;
        if (!course) {
            if (log)
                log(std::string("the course of ") + name + " cannot be read (" + why +
                    "); its simulated riders ride a straight line");
            course = Course({}, {});
        }
        courses_.push_back(std::move(*course));
    }
}

CyclingCourses CyclingCourses::Compiled(const gameservers::ServerLog& log) {
    return CyclingCourses(kCoursesJson, log);
}

const Course& CyclingCourses::Of(std::int32_t sceneid) const {
    return sceneid >= 0 && sceneid < kScenes ? courses_[static_cast<std::size_t>(sceneid)] : courses_.front();
}

}  // namespace cyclingserver
