/*
 * Builds the 3D side of a shark game from one course: the centre-line points come first, and the
 * gates, shore, water, finish, boat, shark and map camera are placed from that same list. The boat
 * must exist before the shark, whose target hangs on it, and before the main camera, which starts
 * behind it. The builders expect at least two points, as they read the first and the second. Build
 * returns the pointers that the screens and the stage are wired to.
 */
#include "games/solo/shark/SharkWorld.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/camera/Camera.h"
#include "engine/camera/SmoothFollow.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/TextMesh.h"
#include "games/common/WorldParts.h"
#include "games/solo/shark/BSSharkTrigger.h"

namespace shark {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using gamekit::WorldParts;

constexpr float kGateHeight = 3;
constexpr float kWaterLineSpacing = 30;
constexpr float kWaterMargin = 60;
constexpr float kFinishShare = 0.4f;  // of the last stretch, before node 0
constexpr float kMusicSeconds = 96;
// The small map in the top-right corner, under the head-up bar, on the landscape canvas.
constexpr engine::Rect kMapViewport{0.745f, 0.47f, 0.245f, 0.4f};
constexpr float kScreenAspect = 1920.f / 1080.f;

const Color kBoatColor{0.95f, 0.55f, 0.2f};
const Color kWakeColor{0.75f, 0.9f, 1.f};
const Color kSharkColor{0.55f, 0.62f, 0.72f};
const Color kFinishColor{0.95f, 0.25f, 0.25f};

// A flat marker above its object that only the small map's camera sees.
void MapMarker(Transform& parent, float size, const Color& color) {
    GameObject& marker =
        WorldParts::Block("MapMarker", &parent, Vector3(0, 4, 0), Vector3(size, 0.2f, size), color);
    // BuildMainCamera masks this layer out, which keeps the markers off the main view.
    marker.SetLayer(engine::LayerMask::NameToLayer("MiniMap"));
}

Quaternion Heading(const Vector3& from, const Vector3& to) {
    return Quaternion::LookRotation(to - from);
}

GameObject& Gate(const std::string& name, Transform* parent, const Vector3& at, const Quaternion& facing,
                 float width, const std::string& tag) {
    GameObject& gate = GameObject::Create(name, parent);
    gate.SetTag(tag);
    gate.transform().SetPosition(at);
    gate.transform().SetRotation(facing);
    auto& zone = gate.AddComponent<engine::BoxCollider>();
    zone.SetIsTrigger(true);
    // With a height of 3 the centre is at 0.5, so the zone spans y from -1 to 2.
    zone.SetCenter(Vector3(0, kGateHeight / 2 - 1, 0));  // from under the water to above the boat
    zone.SetSize(Vector3(width, kGateHeight, 1));
    return gate;
}

// The gates are children of one object, named "Path (0)", "Path (1)" and so on in rowing order;
// BuildBoat gives the boat's control the same name and tag, so the two must change together.
Transform& BuildPath(const SharkCourse& course, const std::vector<Vector3>& nodes) {
    GameObject& path = GameObject::Create(SharkWorld::kPathName);
    const std::size_t n = nodes.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A gate faces along the chord between its neighbours, which evens out the bend at the
        // node. The loop wraps: with 22 nodes, node 0 uses 21 and 1, and adding n before
        // subtracting 1 keeps the unsigned index from going below zero.
        const Quaternion facing = Heading(nodes[(i + n - 1) % n], nodes[(i + 1) % n]);
        Gate(std::string(SharkWorld::kPathName) + " (" + std::to_string(i) + ")", &path.transform(), nodes[i],
             facing, course.width, SharkWorld::kNodeTag);
    }
    return path.transform();
}

// The shore along every stretch: buoys at the gates' ends, or a line of reeds or earth banks on
// either side.
void BuildShore(const SharkCourse& course, const std::vector<Vector3>& nodes) {
    GameObject& shore = GameObject::Create("Shore");
    const std::size_t n = nodes.size();
    // One unit outside the lane: a width of 30 puts the shore 16 from the centre line.
    const float half = course.width / 2 + 1;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3 from = nodes[i];
        const Vector3 to = nodes[(i + 1) % n];
        const Vector3 along = (to - from).normalized();
        const Vector3 side = Vector3::Cross(Vector3::up(), along);
        if (course.shore == SharkCourse::Shore::Buoys) {
            for (float sign : {-1.f, 1.f})
                WorldParts::Block("Buoy", &shore.transform(),
                                  from + side * (half * sign) + Vector3(0, 0.5f, 0),
                                  Vector3(1.5f, 1.5f, 1.5f), Color(1.f, 0.6f, 0.1f));
            continue;
        }
        const bool reeds = course.shore == SharkCourse::Shore::Reeds;
        const Color color = reeds ? Color(0.35f, 0.75f, 0.35f) : Color(0.65f, 0.5f, 0.3f);
        // Two units longer than the stretch, so that a piece runs 1 unit past both nodes and helps
        // cover the gaps on the outside of bends.
        const Vector3 size(1.5f, reeds ? 2.5f : 1.5f, Vector3::Distance(from, to) + 2);
        for (float sign : {-1.f, 1.f}) {
            // The height offset puts the foot at y = -0.5 for both kinds: reeds 2.5 high are
            // centred at 0.75, banks 1.5 high at 0.25.
            GameObject& bank = WorldParts::Block(
                reeds ? "Reeds" : "Bank", &shore.transform(),
                (from + to) * 0.5f + side * (half * sign) + Vector3(0, size.y / 2 - 0.5f, 0), size, color);
            bank.transform().SetRotation(Quaternion::LookRotation(along));
        }
    }
}

// The water's surface as a grid of lines, so that the boat's way over it shows.
void BuildWater(const std::vector<Vector3>& nodes) {
    // The box starts from a real node, not from zero, so that it fits a course wherever it lies.
    Vector3 low = nodes.front();
    Vector3 high = nodes.front();
    for (const Vector3& node : nodes) {
        low = Vector3::Min(low, node);
        high = Vector3::Max(high, node);
    }
    const Vector3 margin(kWaterMargin, 0, kWaterMargin);
    // The first course spans x from -150 to 150, so it asks for a grid from -210 to 210.
    WorldParts::WaterGrid(low - margin, high + margin, -0.3f, kWaterLineSpacing);
}

void BuildFinish(const SharkCourse& course, const std::vector<Vector3>& nodes) {
    const Vector3 start = nodes.front();
    const Vector3 last = nodes.back();
    // Lerp runs from node 0 back toward the last node. On the first course that stretch is about
    // 23.2 units, so the line lies about 9.3 units before the start, behind the waiting boat, and
    // is reached at the end of the lap.
    const Vector3 at = Vector3::Lerp(start, last, kFinishShare);
    GameObject& finish =
        Gate("EndPoint", nullptr, at, Heading(last, start), course.width, BSBoatControl::kEndPointTag);
    const float half = course.width / 2;
    for (float sign : {-1.f, 1.f})
        WorldParts::Block("Post", &finish.transform(), Vector3(half * sign, 4, 0), Vector3(1.5f, 9, 1.5f),
                          kFinishColor);
    WorldParts::Block("Banner", &finish.transform(), Vector3(0, 8.5f, 0), Vector3(course.width, 1, 0.5f),
                      kFinishColor);
    GameObject& caption = GameObject::Create("Caption", &finish.transform());
    caption.transform().SetLocalPosition(Vector3(0, 11, 0));
    auto& text = caption.AddComponent<engine::TextMesh>();
    text.SetText("终点");
    text.SetCharacterSize(3);
    text.SetColor(kFinishColor);
}

BSBoatControl& BuildBoat(const std::vector<Vector3>& nodes, Transform& path, float markerSize) {
    GameObject& boat = GameObject::Create("Boat");
    boat.SetTag(BSSharkTrigger::kBoatTag);
    boat.transform().SetPosition(nodes.front());
    boat.transform().SetRotation(Heading(nodes.front(), nodes[1]));
    auto& hull = boat.AddComponent<engine::BoxCollider>();
    hull.SetCenter(Vector3(0, 0.5f, 0));
    // The hull reaches 3 units fore and aft, and its 0 to 1 in height lies inside the gates' -1 to
    // 2, so it meets their zones.
    hull.SetSize(Vector3(2.4f, 1, 6));

    GameObject& rower = WorldParts::Block("Rower", &boat.transform(), Vector3(0, 1.6f, 0),
                                          Vector3(0.9f, 1.4f, 0.9f), kBoatColor);
    auto& body = rower.AddComponent<engine::Animation>();
    body.SetWrapMode(engine::WrapMode::Loop);
    for (const auto& [clip, seconds] :
         {std::pair{"double_slow", 1.6f}, {"double_middle", 1.2f}, {"double_fast", 0.9f}, {"stand", 2.f}})
        body.AddClip(clip, seconds);
    WorldParts::Block("Oars", &boat.transform(), Vector3(0, 1.2f, 0), Vector3(6, 0.15f, 0.3f), kBoatColor);

    auto& control = boat.AddComponent<BSBoatControl>();
    control.playerBody = &body;
    control.path = &path;
    control.pathName = SharkWorld::kPathName;
    control.nodeTag = SharkWorld::kNodeTag;
    // Both wakes begin at the stern, z = -3: this one is 5 long around -5.5 and ends at -8, the
    // other is 10 long around -8 and ends at -13.
    control.txLangHuaMan = &WorldParts::Block("LangHuaMan", &boat.transform(), Vector3(0, 0.05f, -5.5f),
                                              Vector3(2.6f, 0.1f, 5), kWakeColor);
    control.txLangHuaKuai = &WorldParts::Block("LangHuaKuai", &boat.transform(), Vector3(0, 0.05f, -8),
                                               Vector3(4, 0.1f, 10), kWakeColor);
    control.txLangHuaMan->SetActive(false);
    control.txLangHuaKuai->SetActive(false);
    MapMarker(boat.transform(), markerSize, Color(0.3f, 0.95f, 0.4f));
    return control;
}

// The node the shark chases sits at the boat's stern, on the water.
Transform& SharkTarget(BSBoatControl& boat) {
    GameObject& target = GameObject::Create("SharkTarget", &boat.transform());
    // As a child of the boat it moves and turns with it; -3 is half the hull's length of 6.
    target.transform().SetLocalPosition(Vector3(0, 0, -3));
    return target.transform();
}

BSSharkControl& BuildShark(const SharkCourse& course, const std::vector<Vector3>& nodes, BSBoatControl& boat,
                           float markerSize) {
    // Points from the start along the line to the last node, so the shark waits behind the boat;
    // -back then turns it to face the start.
    const Vector3 back = (nodes.back() - nodes.front()).normalized();
    GameObject& shark = GameObject::Create("Shark");
    shark.transform().SetPosition(nodes.front() + back * course.sharkBehind);
    shark.transform().SetRotation(Quaternion::LookRotation(-back));
    auto& controller = shark.AddComponent<engine::CharacterController>();
    controller.SetCenter(Vector3(0, 0.5f, 0));
    controller.SetRadius(1);
    controller.SetHeight(2);
    WorldParts::Block("Body", &shark.transform(), Vector3(0, 0.5f, 0), Vector3(1.6f, 1, 4.5f), kSharkColor);
    WorldParts::Block("Fin", &shark.transform(), Vector3(0, 1.7f, -0.4f), Vector3(0.3f, 1.6f, 1.3f),
                      kSharkColor);

    GameObject& mouth = GameObject::Create("Mouth", &shark.transform());
    mouth.transform().SetLocalPosition(Vector3(0, 0.5f, 1.8f));
    auto& zone = mouth.AddComponent<engine::SphereCollider>();
    zone.SetIsTrigger(true);
    // The catch zone reaches z = 1.8 + 1.6 = 3.4, about 1.15 ahead of the body, whose front is at
    // 2.25.
    zone.SetRadius(1.6f);
    mouth.AddComponent<BSSharkTrigger>();
    MapMarker(shark.transform(), markerSize, Color(1.f, 0.25f, 0.25f));

    auto& control = shark.AddComponent<BSSharkControl>();
    control.controller = &controller;
    control.playerTarget = &SharkTarget(boat);
    return control;
}

void BuildMainCamera(BSBoatControl& boat) {
    GameObject& eye = GameObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    const Transform& t = boat.transform();
    // Starts at the distance and height that SmoothFollow is given below, so that the view need
    // not swing into place.
    eye.transform().SetPosition(t.position() - t.forward() * 20 + Vector3(0, 9, 0));
    eye.transform().LookAt(t);
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetFarClipPlane(1500);
    camera.SetCullingMask(~engine::LayerMask::GetMask({"MiniMap"}));
    auto& follow = eye.AddComponent<engine::SmoothFollow>();
    follow.SetTarget(&boat.transform());
    follow.SetDistance(20);
    follow.SetHeight(9);
}

// Looks straight down on the whole course, from high enough that it fills the map.
GameObject& BuildSmallCamera(const std::vector<Vector3>& nodes) {
    Vector3 low = nodes.front();
    Vector3 high = nodes.front();
    for (const Vector3& node : nodes) {
        low = Vector3::Min(low, node);
        high = Vector3::Max(high, node);
    }
    const Vector3 centre = (low + high) * 0.5f;
    const Vector3 extent = high - low;
    constexpr float kFieldOfView = 60;
    constexpr float kMargin = 1.2f;
    const float aspect = kScreenAspect * kMapViewport.width / kMapViewport.height;
    // The view must hold the course both ways, so the width is turned into the height it needs. On
    // the first course the x extent of 300 over an aspect of about 1.09 beats the z extent of
    // about 157, giving a half height of about 165 and a camera about 286 up.
    const float halfHeight = std::max(extent.z, extent.x / aspect) / 2 * kMargin;
    const float height = halfHeight / std::tan(kFieldOfView / 2 * engine::Mathf::Deg2Rad);

    GameObject& eye = GameObject::Create("SmallCamera");
    eye.transform().SetPosition(centre + Vector3(0, height, 0));
    eye.transform().SetRotation(Quaternion::Euler(90, 0, 0));
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetFieldOfView(kFieldOfView);
    camera.SetFarClipPlane(height + 100);
    camera.SetRect(kMapViewport);
    // Drawn after the main camera, so that the map lies over its picture.
    camera.SetDepth(1);
    // BSStageControl turns it on when the opening ends and off at the result.
    eye.SetActive(false);
    return eye;
}

}  // namespace

SharkWorld SharkWorld::Build(const SharkCourse& course) {
    const std::vector<Vector3> nodes = CourseNodes(course);
    Transform& path = BuildPath(course, nodes);
    BuildWater(nodes);
    BuildShore(course, nodes);
    BuildFinish(course, nodes);
    const float markerSize = course.radius / 6;  // a marker the small map shows a few pixels wide
    SharkWorld world;
    world.boat = &BuildBoat(nodes, path, markerSize);
    world.shark = &BuildShark(course, nodes, *world.boat, markerSize);
    BuildMainCamera(*world.boat);
    world.smallCamera = &BuildSmallCamera(nodes);
    world.audios = &WorldParts::Music(kMusic, kMusicSeconds);
    return world;
}

}  // namespace shark
