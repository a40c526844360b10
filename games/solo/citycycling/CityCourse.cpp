/*
 * Turns the few numbers of a course into geometry at a distance s along a closed loop. Pieces lays
 * the loop out as eight joined straights and quarter circles; PointAt and DirectionAt wrap s, then
 * subtract piece lengths until it falls inside one. HeightAt uses the wrapped s directly and knows
 * nothing of pieces, so plan and height are worked out apart and meet in PointAt. LanePointAt
 * shifts that point sideways. The results depend on the course's fields alone, and the list at the
 * end supplies the three courses.
 */
#include "games/solo/citycycling/CityCourse.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace citycycling {
namespace {

using engine::Color;
using engine::Vector3;

constexpr float kHalfPi = engine::Mathf::PI / 2;
constexpr int kCornerSteps = 6;  // 15° each

// The loop runs counter-clockwise seen from above: along +x on the first straight, then +z, -x
// and -z, each straight followed by a quarter circle.
struct Piece {
    bool corner;
    float length;
    Vector3 from;
    float heading;  // radians, 0 = +x, turning towards +z
};

// The loop is centred on the origin. With straights of 320 and 160 and a radius of 50, the first
// piece runs from (-160, 0, -130) to (160, 0, -130), and the corner after it ends at (210, 0,
// -80).
std::vector<Piece> Pieces(const CityCourse& course) {
    const float r = course.cornerRadius;
    const float sx = course.straightX;
    const float sz = course.straightZ;
    std::vector<Piece> pieces;
    Vector3 at(-sx / 2, 0, -sz / 2 - r);
    float heading = 0;
    for (int side = 0; side < 4; ++side) {
        const float straight = side % 2 == 0 ? sx : sz;
        pieces.push_back({false, straight, at, heading});
        at = at + Vector3(std::cos(heading), 0, std::sin(heading)) * straight;
        pieces.push_back({true, r * kHalfPi, at, heading});
        // The corner's centre is to the left of travel (+90° of heading).
        const Vector3 centre = at + Vector3(-std::sin(heading), 0, std::cos(heading)) * r;
        heading += kHalfPi;
        at = centre + Vector3(std::sin(heading), 0, -std::cos(heading)) * r;
    }
    return pieces;
}

// fmod keeps the sign of s, so a negative remainder gets one length added: -10 on a loop of 1274
// becomes 1264.
float Wrap(float s, float length) {
    s = std::fmod(s, length);
    return s < 0 ? s + length : s;
}

float Tan(float degrees) {
    return std::tan(degrees * engine::Mathf::Deg2Rad);
}

}  // namespace

float CityCourse::Length() const {
    return 2 * (straightX + straightZ) + 4 * cornerRadius * kHalfPi;
}

Vector3 CityCourse::PointAt(float s) const {
    s = Wrap(s, Length());
    // The height is taken first because the loop below reduces s to a distance within one piece.
    const float height = HeightAt(s);
    for (const Piece& piece : Pieces(*this)) {
        if (s > piece.length) {
            s -= piece.length;
            continue;
        }
        Vector3 point;
        if (!piece.corner) {
            point = piece.from + Vector3(std::cos(piece.heading), 0, std::sin(piece.heading)) * s;
        } else {
            const Vector3 centre =
                piece.from + Vector3(-std::sin(piece.heading), 0, std::cos(piece.heading)) * cornerRadius;
            const float turned = piece.heading + s / cornerRadius;
            point = centre + Vector3(std::sin(turned), 0, -std::cos(turned)) * cornerRadius;
        }
        point.y = height;
        return point;
    }
    return Vector3(0, height, 0);
}

Vector3 CityCourse::DirectionAt(float s) const {
    s = Wrap(s, Length());
    for (const Piece& piece : Pieces(*this)) {
        if (s > piece.length) {
            s -= piece.length;
            continue;
        }
        const float heading = piece.corner ? piece.heading + s / cornerRadius : piece.heading;
        return Vector3(std::cos(heading), 0, std::sin(heading));
    }
    return Vector3(1, 0, 0);
}

float CityCourse::HeightAt(float s) const {
    s = Wrap(s, Length());
    for (const Hill& hill : hills) {
        // The first Beijing hill climbs 70 at 4°, so rise is about 4.9; at 6° the descent then
        // needs about 46.6, and the hill covers s from 60 to about 226.6. A hill has to end before
        // the loop does, as x does not wrap. If hills overlap, the first in the list counts.
        const float rise = hill.climbLength * Tan(hill.climbDegrees);
        const float descent = rise / Tan(hill.descentDegrees);
        const float x = s - hill.start;
        if (x < 0 || x > hill.climbLength + hill.topLength + descent)
            continue;
        if (x <= hill.climbLength)
            return x * Tan(hill.climbDegrees);
        if (x <= hill.climbLength + hill.topLength)
            return rise;
        return rise - (x - hill.climbLength - hill.topLength) * Tan(hill.descentDegrees);
    }
    return 0;
}

// Lanes 0 to 3 give -5.25, -1.75, 1.75 and 5.25, within the road's half width of 8.
float CityCourse::LaneOffset(int lane) {
    return (static_cast<float>(lane) - (kLanes - 1) / 2.f) * kLaneSpacing;
}

Vector3 CityCourse::LanePointAt(int lane, float s) const {
    const Vector3 along = DirectionAt(s);
    // Right of travel is the outside of the loop, so higher lanes are longer in the corners
    // although s still counts along the centre line.
    const Vector3 right(along.z, 0, -along.x);
    return PointAt(s) + right * LaneOffset(lane);
}

std::vector<float> CityCourse::WaypointStations() const {
    std::vector<float> stations;
    float s = 0;
    for (const Piece& piece : Pieces(*this)) {
        // A straight needs no stations of its own, as the corners beside it supply both ends. Each
        // corner gives 7, so a loop has 28, the first at s = straightX.
        if (piece.corner)
            for (int step = 0; step <= kCornerSteps; ++step)
                stations.push_back(s + piece.length * static_cast<float>(step) / kCornerSteps);
        s += piece.length;
    }
    return stations;
}

const std::vector<CityCourse>& CityCourses() {
    // Built once and kept until the program ends, so references to its elements stay valid; the
    // scene registration relies on this.
    static const std::vector<CityCourse> courses = {
        {"CSBeijingScene",
         "北京",
         CSBuildTrigger::City::BJ,
         320,
         160,
         50,
         {{60, 70, 4, 50, 6}, {650, 50, 7, 30, 5}},
         {{30, 1, Color(0.85f, 0.25f, 0.2f)},
          {300, -1, Color(0.8f, 0.65f, 0.3f)},
          {640, 1, Color(0.35f, 0.7f, 0.5f)},
          {900, -1, Color(0.6f, 0.6f, 0.7f)}},
         Color(0.45f, 0.45f, 0.5f)},
        {"CSQingdaoScene",
         "青岛",
         CSBuildTrigger::City::QD,
         300,
         140,
         60,
         {{40, 90, 3, 60, 3}, {650, 60, 8, 20, 8}},
         {{120, 1, Color(0.3f, 0.6f, 0.9f)}, {640, -1, Color(0.85f, 0.35f, 0.3f)}},
         Color(0.4f, 0.5f, 0.6f)},
        {"CSSichuanScene",
         "四川",
         CSBuildTrigger::City::SC,
         340,
         180,
         45,
         {{50, 80, 6, 40, 9}, {420, 40, 2, 30, 2}, {670, 60, 10, 30, 7}},
         {{40, -1, Color(0.55f, 0.45f, 0.35f)},
          {360, 1, Color(0.3f, 0.7f, 0.35f)},
          {700, -1, Color(0.4f, 0.6f, 0.8f)},
          {960, 1, Color(0.85f, 0.3f, 0.25f)}},
         Color(0.45f, 0.5f, 0.4f)},
    };
    return courses;
}

}  // namespace citycycling
