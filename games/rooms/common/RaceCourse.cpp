/*
 * Builds the race's scenery and boats from plain pieces, all placed from the same lane and
 * distance constants so that water, gates and boats line up. StartOf gives the lane's origin, on
 * which both BuildPath and BuildBoat rely, while BuildWater draws its lines half a lane to either
 * side of it. Each builder hangs its objects under the given parent in local coordinates, so
 * moving the parent moves the whole course.
 */
#include "games/rooms/common/RaceCourse.h"

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Material.h"
#include "engine/anim/Renderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/TextMesh.h"

namespace rooms {
namespace {

constexpr engine::Color kLaneColor{0.35f, 0.6f, 0.95f, 1.f};
constexpr engine::Color kMarkColor{0.55f, 0.75f, 1.f, 1.f};
constexpr engine::Color kManHull{0.3f, 0.55f, 1.f, 1.f};
constexpr engine::Color kWomanHull{1.f, 0.5f, 0.72f, 1.f};
constexpr float kMarkTextSize = 0.9f;
constexpr float kNameTextSize = 0.6f;

// The stroke clips with their lengths in seconds (a stroke cycle at speed 1).
struct Clip {
    const char* name;
    float length;
};
// The boats are given exactly these clip names, so code that plays a stroke must use the same
// spelling. Faster strokes have shorter cycles, from 2.4 s down to 1.3 s.
constexpr Clip kClips[] = {
    {"stand", 2}, {"double_slow", 2.4f}, {"double_middle", 1.8f}, {"double_fast", 1.3f}};

// Each call makes a new material. Pieces that receive the same one change colour together: all
// lane lines share one and all marks another, while every boat's hull has its own.
std::shared_ptr<engine::Material> Paint(const engine::Color& color) {
    auto material = std::make_shared<engine::Material>();
    material->color = color;
    return material;
}

// A drawn piece without a collider: a box of its scale in its colour (a flat one is a rectangle, a
// line when two sides are 0).
engine::GameObject& Piece(engine::Transform& parent, const std::string& name, const engine::Vector3& position,
                          const engine::Vector3& scale, const std::shared_ptr<engine::Material>& paint) {
    engine::GameObject& piece = engine::GameObject::Create(name, &parent);
    piece.transform().SetLocalPosition(position);
    piece.transform().SetLocalScale(scale);
    piece.AddComponent<engine::Renderer>().SetSharedMaterial(paint);
    return piece;
}

// Makes a text object of its own under the parent, with the position local to it, and returns the
// mesh so that a caller can change the text later.
engine::TextMesh& Text(engine::Transform& parent, const std::string& name, const std::string& text,
                       const engine::Vector3& position, float size, const engine::Color& color) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    object.transform().SetLocalPosition(position);
    auto& mesh = object.AddComponent<engine::TextMesh>();
    mesh.SetText(text);
    mesh.SetCharacterSize(size);
    mesh.SetColor(color);
    return mesh;
}

}  // namespace

// Gives the middle of a lane at the start line. Lanes count from 0 to kLanes - 1: lane 2 starts at
// x = 6, and the last, lane 5, at x = 15.
engine::Vector3 RaceCourse::StartOf(int lane) {
    return engine::Vector3(static_cast<float>(lane) * kLaneWidth, 0, 0);
}

void RaceCourse::BuildWater(engine::Transform& parent) {
    engine::GameObject& water = engine::GameObject::Create("Water", &parent);
    const float width = kLaneWidth * static_cast<float>(kLanes);
    // Lane middles run from x = 0 to 15, so the water's middle is 3 * 5 / 2 = 7.5. A mark of width
    // 18 around it reaches from -1.5 to 16.5, exactly the outer lane lines.
    const float middle = kLaneWidth * static_cast<float>(kLanes - 1) / 2;
    const float length = Length();
    const auto lanePaint = Paint(kLaneColor);
    for (int line = 0; line <= kLanes; ++line)
        Piece(water.transform(), "Lane " + std::to_string(line),
              engine::Vector3((static_cast<float>(line) - 0.5f) * kLaneWidth, 0, length / 2),
              engine::Vector3(0, 0, length), lanePaint);
    const auto markPaint = Paint(kMarkColor);
    // Both ends get a mark: z runs from 0 to 12000 in steps of 100, which gives 121 marks labelled
    // 0m, 50m and so on to 6000m.
    for (float z = 0; z <= length; z += kMarkSpacing) {
        const int metres = static_cast<int>(z / kUnitsPerMetre);
        Piece(water.transform(), "Mark " + std::to_string(metres), engine::Vector3(middle, 0, z),
              engine::Vector3(width, 0, 0), markPaint);
        // The label stands one lane width left of lane 0, outside the water, and half a unit above
        // it.
        Text(water.transform(), "MarkText " + std::to_string(metres), std::to_string(metres) + "m",
             engine::Vector3(-kLaneWidth, 0.5f, z), kMarkTextSize, kMarkColor);
    }
}

engine::Transform& RaceCourse::BuildPath(engine::Transform& parent, int lane) {
    engine::GameObject& path = engine::GameObject::Create("Path " + std::to_string(lane), &parent);
    for (int node = 0; node < kNodes; ++node) {
        // The name must keep the form "Node (0)", because the player's boat looks up its nodes by
        // path name and number.
        engine::GameObject& gate = engine::GameObject::Create(
            std::string(kPathName) + " (" + std::to_string(node) + ")", &path.transform());
        gate.SetTag(kNodeTag);
        // node + 1 keeps the first gate away from the start line: gate 0 lies at z = 500, which is
        // 250 m, and gate 23 at z = 12000, the end of the course.
        gate.transform().SetLocalPosition(
            StartOf(lane) + engine::Vector3(0, 0.8f, kNodeSpacing * static_cast<float>(node + 1)));
        auto& zone = gate.AddComponent<engine::BoxCollider>();
        // As a trigger the gate reports a boat's entry without stopping it.
        zone.SetIsTrigger(true);
        // The gate is 2.4 wide in a lane of 3, so the gates of neighbouring lanes stay 0.6 apart.
        zone.SetSize(engine::Vector3(kLaneWidth * 0.8f, 1.6f, 1));
    }
    return path.transform();
}

engine::GameObject& RaceCourse::BuildBoat(engine::Transform& parent, int lane, bool woman) {
    engine::GameObject& boat =
        engine::GameObject::Create(std::string(woman ? "Woman " : "Man ") + std::to_string(lane), &parent);
    boat.transform().SetLocalPosition(StartOf(lane));
    auto& controller = boat.AddComponent<engine::CharacterController>();
    // Centre 0.9 and height 1.4 make the controller reach from 0.2 to 1.6 above the water, within
    // the height of the gates.
    controller.SetCenter(engine::Vector3(0, 0.9f, 0));
    controller.SetRadius(0.4f);
    controller.SetHeight(1.4f);
    controller.SetEnabled(false);
    auto& animation = boat.AddComponent<engine::Animation>();
    for (const Clip& clip : kClips) animation.AddClip(clip.name, clip.length, engine::WrapMode::Loop);
    // The hull is 0.3 high and centred at 0.15, so its underside rests on the water at y = 0.
    Piece(boat.transform(), "Hull", engine::Vector3(0, 0.15f, 0), engine::Vector3(0.9f, 0.3f, 5),
          Paint(woman ? kWomanHull : kManHull));
    Text(boat.transform(), "NameText", "", engine::Vector3(0, 2.4f, 0), kNameTextSize,
         engine::Color::white());
    // An empty child 1.2 above the boat's origin; it moves and turns with the boat.
    engine::GameObject::Create("CameraTarget", &boat.transform())
        .transform()
        .SetLocalPosition(engine::Vector3(0, 1.2f, 0));
    boat.SetActive(false);
    return boat;
}

}  // namespace rooms
