/*
 * Lays out the looped canal from one function: OnLine turns a distance along the centre line into
 * a position and heading, and Point, Heading and Facing derive from it. The banks, the end line
 * and the path nodes are placed through these, so they follow the curve when the straight or the
 * radius changes. The water and the island are plain boxes worked out from the same constants. The
 * builders do not depend on one another's results.
 */
#include "games/rooms/rowing/BJSSTSoloCourse.h"

#include <cmath>
#include <string>

#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "games/common/WorldParts.h"
#include "games/rooms/rowing/BJSSTRollTrigger.h"

namespace rowingrooms {
namespace {

using engine::GameObject;
using engine::Vector3;
using gamekit::WorldParts;

constexpr float kPi = 3.14159265f;
constexpr float kHalfStraight = BJSSTSoloCourse::kStraight / 2;
constexpr float kArc = kPi * BJSSTSoloCourse::kRadius;
constexpr float kBankPiece = 10;
constexpr float kBankHeight = 2;
constexpr float kMargin = 40;

const engine::Color kWaterColor{0.12f, 0.36f, 0.55f};
const engine::Color kBankColor{0.45f, 0.62f, 0.3f};
const engine::Color kFinishColor{1.f, 0.85f, 0.2f};

// A place on the centre line: its position and heading. The straights and half circles follow one
// another from the end line: up the first half straight, the far turn, down the back straight, the
// near turn and up to the end line again.
struct Place {
    Vector3 at;
    Vector3 heading;
};

Place OnLine(float along) {
    const float r = BJSSTSoloCourse::kRadius;
    // fmod keeps the sign of its input, so a place behind the end line needs one lap added. With a
    // lap of about 897, -8 becomes 889 and comes out on the last half straight at z = -8.
    float s = std::fmod(along, BJSSTSoloCourse::Lap());
    if (s < 0)
        s += BJSSTSoloCourse::Lap();
    if (s < kHalfStraight)
        return {Vector3(0, 0, s), Vector3(0, 0, 1)};
    s -= kHalfStraight;
    if (s < kArc) {
        // The far turn's centre is x = 60, z = 130. A quarter turn, s of about 94.2, gives a =
        // π/2, the point x = 60, z = 190 and a heading along +x.
        const float a = s / r;
        return {Vector3(r - r * std::cos(a), 0, kHalfStraight + r * std::sin(a)),
                Vector3(std::sin(a), 0, std::cos(a))};
    }
    s -= kArc;
    if (s < BJSSTSoloCourse::kStraight)
        return {Vector3(2 * r, 0, kHalfStraight - s), Vector3(0, 0, -1)};
    s -= BJSSTSoloCourse::kStraight;
    if (s < kArc) {
        const float a = s / r;
        return {Vector3(r + r * std::cos(a), 0, -kHalfStraight - r * std::sin(a)),
                Vector3(-std::sin(a), 0, -std::cos(a))};
    }
    s -= kArc;
    return {Vector3(0, 0, -kHalfStraight + s), Vector3(0, 0, 1)};
}

// The right of a heading on the water.
Vector3 Right(const Vector3& heading) {
    // A quarter turn of the heading keeps its length, so offsets are in scene units. A heading of
    // +z gives +x, the inner side of the loop.
    return Vector3(heading.z, 0, -heading.x);
}

void BuildBanks(engine::Transform& parent) {
    // Rounding up closes the loop: 897 / 10 gives 90 pieces, the last of which overlaps the first
    // a little more.
    const int pieces = static_cast<int>(std::ceil(BJSSTSoloCourse::Lap() / kBankPiece));
    for (const float side : {-1.f, 1.f}) {
        // Half a unit beyond the canal's edge, because the bank is 1 thick and is placed by its
        // middle.
        const float offset = side * (BJSSTSoloCourse::kHalfWidth + 0.5f);
        for (int i = 0; i < pieces; ++i) {
            const float along = (static_cast<float>(i) + 0.5f) * kBankPiece;
            // The outer bank's pieces are longer than the centre line's share, the inner's shorter;
            // both overlap a little so that no boat slips through a joint.
            GameObject& bank = WorldParts::Block(
                "Bank", &parent, BJSSTSoloCourse::Point(along, offset) + Vector3(0, kBankHeight / 2, 0),
                Vector3(1, kBankHeight, kBankPiece * 1.35f), kBankColor);
            bank.transform().SetRotation(BJSSTSoloCourse::Facing(along));
            bank.AddComponent<engine::BoxCollider>();
        }
    }
}

}  // namespace

float BJSSTSoloCourse::Lap() {
    return 2 * kStraight + 2 * kArc;
}

Vector3 BJSSTSoloCourse::Point(float along, float offset) {
    const Place place = OnLine(along);
    return place.at + Right(place.heading) * offset;
}

Vector3 BJSSTSoloCourse::Heading(float along) {
    return OnLine(along).heading;
}

engine::Quaternion BJSSTSoloCourse::Facing(float along) {
    return engine::Quaternion::LookRotation(Heading(along));
}

void BJSSTSoloCourse::BuildWater() {
    GameObject& course = GameObject::Create("Course");
    const Vector3 low(-kHalfWidth - kMargin, 0, -kHalfStraight - kRadius - kMargin);
    const Vector3 high(2 * kRadius + kHalfWidth + kMargin, 0, kHalfStraight + kRadius + kMargin);
    const Vector3 size(high.x - low.x, 1, high.z - low.z);
    // The box is 1 thick and centred at y = -0.5, which puts its top at y = 0, the height Point
    // returns.
    GameObject& water = WorldParts::Block("Water", &course.transform(),
                                          (low + high) * 0.5f + Vector3(0, -0.5f, 0), size, kWaterColor);
    // The collider takes its size from the drawn box's scale.
    water.AddComponent<engine::BoxCollider>();
    WorldParts::WaterGrid(low, high, 0.02f, 20);
    // This is 88 wide, from x = 16 to x = 104, the canal's inner edges along the two straights.
    WorldParts::Block("Island", &course.transform(), Vector3(kRadius, 0.1f, 0),
                      Vector3(2 * (kRadius - kHalfWidth), 0.2f, kStraight), kBankColor);
    BuildBanks(course.transform());
}

GameObject& BJSSTSoloCourse::BuildEndLine() {
    const float width = 2 * kHalfWidth;
    // The parts below are placed relative to this node, 1 above the water, so the stripe at -0.95
    // lies 0.05 above it.
    GameObject& line = WorldParts::Zone("EndPoint", nullptr, Point(0, 0) + Vector3(0, 1, 0),
                                        engine::Quaternion::identity(), Vector3(width, 4, 1), "Untagged");
    line.AddComponent<BJSSTEndPoint>();
    for (const float side : {-1.f, 1.f})
        WorldParts::Block("Post", &line.transform(), Vector3(side * width / 2, 3, 0), Vector3(1.2f, 8, 1.2f),
                          kFinishColor);
    WorldParts::Block("Banner", &line.transform(), Vector3(0, 7, 0), Vector3(width, 1, 0.4f), kFinishColor);
    WorldParts::Block("Stripe", &line.transform(), Vector3(0, -0.95f, 0), Vector3(width, 0.05f, 0.6f),
                      kFinishColor);
    engine::TextMesh& caption = WorldParts::NameTag(line.transform(), 9, kFinishColor);
    caption.SetText("终点");
    caption.SetCharacterSize(3);
    return line;
}

engine::Transform& BJSSTSoloCourse::BuildPath() {
    GameObject& path = GameObject::Create("AIPath");
    const int nodes = static_cast<int>(Lap() / kNodeSpacing);
    for (int i = 0; i < nodes; ++i) {
        // The first node is at 22, one spacing ahead of the start at -8. With 29 nodes the last is
        // at 862, short of the end line.
        const float along = kNodeSpacing * static_cast<float>(i) + kNodeSpacing - kStartBehind;
        WorldParts::Zone(std::string(kPathName) + " (" + std::to_string(i) + ")", &path.transform(),
                         Point(along, kComputerLane) + Vector3(0, 1, 0), Facing(along), Vector3(10, 4, 1),
                         kNodeTag);
    }
    return path.transform();
}

}  // namespace rowingrooms
