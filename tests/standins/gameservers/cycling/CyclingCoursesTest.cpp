// The courses that pelmar-cyclingroom's simulated riders ride: the places along a closed centre
// line, the grid, the courses compiled into the server, and a course file that cannot be read.

#include "standins/gameservers/cycling/CyclingCourses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace cyclingtests {
namespace {

using cyclingserver::Course;
using cyclingserver::CyclingCourses;
using engine::Vector3;

constexpr float kCloseTo = 0.001f;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kCloseTo);
    EXPECT_NEAR(actual.y, expected.y, kCloseTo);
    EXPECT_NEAR(actual.z, expected.z, kCloseTo);
}

float Yaw(const engine::Quaternion& rotation) {
    return rotation.eulerAngles().y;
}

TEST(CyclingCoursesTest, APlaceAlongASquareLoopWithItsHeading) {
    // A square of 10 m sides, run anticlockwise seen from above: +z, +x, -z, -x.
    const Course square({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}}, {});
    EXPECT_FLOAT_EQ(square.lapMetres(), 40);
    struct Case {
        float metres;
        Vector3 position;
        float yaw;
    };
    const std::vector<Case> cases = {
        {0, {0, 0, 0}, 0},    {2.5f, {0, 0, 2.5f}, 0},  {10, {0, 0, 10}, 90},
        {15, {5, 0, 10}, 90}, {25, {10, 0, 5}, 180},    {35, {5, 0, 0}, 270},
        {40, {0, 0, 0}, 0},   {47.5f, {0, 0, 7.5f}, 0},  // the next lap
        {-5, {5, 0, 0}, 270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metres);
        const auto pose = square.At(c.metres);
        ExpectNear(pose.position, c.position);
        EXPECT_NEAR(std::remainder(Yaw(pose.rotation) - c.yaw, 360.0f), 0, 0.01f);
    }
    // Without a grid, the one grid place is the start, heading along the line.
    ExpectNear(square.GridPlace(3).position, {0, 0, 0});
}

TEST(CyclingCoursesTest, TheCompiledCoursesStartOnTheirLinesAndRunAboutAKilometre) {
    std::vector<std::string> log;
    const auto courses = CyclingCourses::Compiled([&log](const std::string& line) { log.push_back(line); });
    EXPECT_TRUE(log.empty());
    for (std::int32_t scene = 0; scene < CyclingCourses::kScenes; ++scene) {
        SCOPED_TRACE(scene);
        EXPECT_NEAR(courses.Of(scene).lapMetres(), 1000, 10);
        // Eight grid places behind the start, two abreast.
        const Vector3 start = courses.Of(scene).At(0).position;
        for (std::int32_t seat = 0; seat < 8; ++seat) {
            const Vector3 place = courses.Of(scene).GridPlace(seat).position;
            EXPECT_LT(place.z, start.z);
            EXPECT_LT(Vector3::Distance(place, start), 20);
        }
    }
    ExpectNear(courses.Of(0).At(0).position, {79.58f, 0, -125});
    ExpectNear(courses.Of(1).At(0).position, {-155, 0, 0});
    // The countryside climbs from the start.
    EXPECT_GT(courses.Of(2).At(10).position.y, 0);
    // A scene id out of range rides the racetrack.
    ExpectNear(courses.Of(7).At(0).position, {79.58f, 0, -125});
}

TEST(CyclingCoursesTest, ACourseThatCannotBeReadIsAStraightLineWithALogLine) {
    struct Case {
        const char* what;
        std::string json;
    };
    const std::string sea =
        R"("CCSeaScene": {"centreLine": [[1, 0, 0], [1, 0, 10]], "startGrid": [[1, 0, -3, 0]]})";
    const std::string countryside =
        R"("CCCountrysideScene": {"centreLine": [[2, 0, 0], [2, 0, 10]], "startGrid": [[2, 0, -3, 0]]})";
    const std::vector<Case> cases = {
        {"not JSON", "{\"CCRacetrackScene\": ["},
        {"no racetrack", "{" + sea + ", " + countryside + "}"},
        {"a point of two numbers",
         R"({"CCRacetrackScene": {"centreLine": [[0, 0], [0, 0, 10]], "startGrid": []}, )" + sea + ", " +
             countryside + "}"},
        {"a text for a number",
         R"({"CCRacetrackScene": {"centreLine": [[0, 0, "a"], [0, 0, 10]], "startGrid": []}, )" + sea + ", " +
             countryside + "}"},
        {"one point", R"({"CCRacetrackScene": {"centreLine": [[0, 0, 0]], "startGrid": []}, )" + sea + ", " +
                          countryside + "}"},
        {"a grid place without its yaw",
         R"({"CCRacetrackScene": {"centreLine": [[0, 0, 0], [0, 0, 10]], "startGrid": [[0, 0, 0]]}, )" + sea +
             ", " + countryside + "}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> log;
        const CyclingCourses courses(c.json, [&log](const std::string& line) { log.push_back(line); });
        ASSERT_FALSE(log.empty());
        EXPECT_NE(log[0].find("CCRacetrackScene cannot be read"), std::string::npos) << log[0];
        // The straight line runs a kilometre along +z from the origin, there and back.
        ExpectNear(courses.Of(0).At(250).position, {0, 0, 250});
        EXPECT_FLOAT_EQ(courses.Of(0).lapMetres(), 2000);
        if (std::string(c.what) != "not JSON") {
            EXPECT_EQ(log.size(), 1u);
            ExpectNear(courses.Of(1).At(5).position, {1, 0, 5});
        }
    }
}

}  // namespace
}  // namespace cyclingtests
