/*
 * Turns one scene's entry of the JSON course text into a CCCourse. Of passes the built-in text to
 * Parse, which looks the scene up and lets Read copy both lists, with Numbers checking each point
 * or place on the way. A single bad element fails the whole course.
 */
#include "games/rooms/cycling/CCCourse.h"

#include <simdjson.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace cyclingrooms {

// extern gives this const external linkage, which a const at namespace scope lacks by default.
extern const std::string_view kCourseFile;

namespace {

constexpr const char* kTag = "cyclingrooms";

// The numbers of an array of `count` finite numbers, or none.
bool Numbers(simdjson::dom::element element, std::size_t count, double* out) {
    simdjson::dom::array values;
    // A simdjson get returns an error code that is zero on success, so a true condition means
    // failure. Checking the size first keeps the writes below within `out`.
    if (element.get_array().get(values) || values.size() != count)
        return false;
    std::size_t i = 0;
    for (simdjson::dom::element value : values) {
        if (value.get_double().get(out[i]) || !std::isfinite(out[i]))
            return false;
        ++i;
    }
    return true;
}

bool Read(simdjson::dom::element course, CCCourse& out) {
    simdjson::dom::array line;
    simdjson::dom::array grid;
    if (course["centreLine"].get_array().get(line) || course["startGrid"].get_array().get(grid))
        return false;
    for (simdjson::dom::element point : line) {
        double p[3];
        if (!Numbers(point, 3, p))
            return false;
        out.centreLine.emplace_back(static_cast<float>(p[0]), static_cast<float>(p[1]),
                                    static_cast<float>(p[2]));
    }
    for (simdjson::dom::element place : grid) {
        double p[4];
        if (!Numbers(place, 4, p))
            return false;
        out.startGrid.push_back(
            {engine::Vector3(static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])),
             static_cast<float>(p[3])});
    }
    return true;
}

}  // namespace

CCCourse CCCourse::Of(std::string_view scene) {
    return Parse(kCourseFile, scene);
}

CCCourse CCCourse::Parse(std::string_view text, std::string_view scene) {
    simdjson::dom::parser parser;
    // simdjson needs spare bytes after the text, hence the padded copy. The elements point into
    // the parser's document, so the parser must outlive them.
    const simdjson::padded_string padded(text);
    simdjson::dom::element root;
    simdjson::dom::element course;
    CCCourse out;
    // The order matters: each step uses the result of the one before. Read may have filled part of
    // `out` when it fails, so the failure path returns a fresh empty course.
    if (parser.parse(padded).get(root) || root[scene].get(course) || !Read(course, out) || out.empty()) {
        engine::Log::Error(kTag, "the course file has no whole course for " + std::string(scene));
        return {};
    }
    return out;
}

}  // namespace cyclingrooms
