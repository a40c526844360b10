/*
 * Builds the solid part of a race scene from one CityCourse: road, rails, landmarks, four riders,
 * camera and sound. The parts take their places from the course's functions, so they fit together
 * without passing measurements to each other. BuildRider gives a rider its body, two wheel sensors
 * and a waypoint path in its own lane. The camera follows after the user's rider because it is
 * placed behind it. Build returns pointers to the riders and the sound control, for the caller to
 * connect to the race.
 */
#include "games/solo/citycycling/CityWorld.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Material.h"
#include "engine/anim/Renderer.h"
#include "engine/audio/AudioClip.h"
#include "engine/camera/Camera.h"
#include "engine/camera/SmoothFollow.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/ui/TextMesh.h"
#include "games/common/KitScenes.h"
#include "games/solo/citycycling/CSBuildTrigger.h"
#include "games/solo/citycycling/CSGameGlobal.h"
#include "games/solo/citycycling/CSPlayerEffects.h"
#include "games/solo/citycycling/CSPlayerResistance.h"
#include "games/solo/citycycling/CSWheels.h"

namespace citycycling {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

constexpr float kRoadStep = 5;  // along the loop, between the road's cross sections
constexpr float kRailHeight = 1.2f;
constexpr float kWheelBase = 0.75f;  // from the rider's centre to each wheel
// The riders move through the scene at their speed in metres per second, so that the loop's length
// is the distance a lap counts.
constexpr float kMetresPerSecondPerKmh = 1 / 3.6f;
constexpr float kSensorBelow = 0.02f;
constexpr float kSensorAbove = 0.5f;
// The waypoint and landmark zones float a little above the road (and inside its rails), so that
// they meet the riders but never the road's own surface, which would cost the physics a test
// against its triangles in every step.
constexpr float kZoneLift = 0.6f;
// Together with kComputerLanes this uses lanes 0 to 3 once each; a lane used twice would start two
// riders on the same point.
constexpr int kUserLane = 1;
constexpr std::array<int, 3> kComputerLanes{0, 2, 3};
// Each computer rider holds a pace for a few seconds before it draws again.
constexpr std::array<engine::Vector2, 3> kHoldTimes{{{3, 8}, {4, 10}, {2, 6}}};

const Color kUserColor{0.95f, 0.55f, 0.15f};
const std::array<Color, 3> kComputerColors{Color(0.3f, 0.6f, 0.95f), Color(0.4f, 0.85f, 0.4f),
                                           Color(0.85f, 0.4f, 0.8f)};
const Color kTagColor{1.f, 1.f, 1.f};

std::shared_ptr<engine::Material> Paint(const Color& color) {
    auto material = std::make_shared<engine::Material>();
    material->color = color;
    return material;
}

// The size becomes the local scale, which children would inherit, so anything that has to keep its
// own size belongs beside a block, not under it. A block gets a renderer but no collider: it is
// seen and does not stop a rider.
GameObject& Block(const std::string& name, Transform* parent, const Vector3& localPosition,
                  const Vector3& size, const Color& color) {
    GameObject& block = GameObject::Create(name, parent);
    block.transform().SetLocalPosition(localPosition);
    block.transform().SetLocalScale(size);
    block.AddComponent<engine::Renderer>().SetSharedMaterial(Paint(color));
    return block;
}

engine::TextMesh& Caption(Transform& parent, const std::string& text, const Vector3& at, float size,
                          const Color& color) {
    GameObject& caption = GameObject::Create("NameTag", &parent);
    caption.transform().SetLocalPosition(at);
    auto& mesh = caption.AddComponent<engine::TextMesh>();
    mesh.SetText(text);
    mesh.SetCharacterSize(size);
    mesh.SetColor(color);
    return mesh;
}

Vector3 RightOf(const Vector3& along) {
    return Vector3(along.z, 0, -along.x);
}

// A strip of quads between two lines of points, closed into a loop.
void Strip(std::vector<Vector3>& vertices, std::vector<int>& triangles, const std::vector<Vector3>& a,
           const std::vector<Vector3>& b) {
    // Indices start after the vertices already there, so one mesh can take several strips, as the
    // rails do. Points alternate between a and b, and b has to be at least as long as a, whose
    // size sets n.
    const int first = static_cast<int>(vertices.size());
    const int n = static_cast<int>(a.size());
    for (int i = 0; i < n; ++i) {
        vertices.push_back(a[static_cast<std::size_t>(i)]);
        vertices.push_back(b[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < n; ++i) {
        // The last section joins the first: with 255 sections, i = 254 gives j = 0, which closes
        // the loop without doubled vertices.
        const int j = (i + 1) % n;
        const int a0 = first + 2 * i;
        const int b0 = a0 + 1;
        const int a1 = first + 2 * j;
        const int b1 = a1 + 1;
        triangles.insert(triangles.end(), {a0, b0, a1, a1, b0, b1});
    }
}

void BuildRoad(const CityCourse& course) {
    // Rounding up and dividing again gives equal sections of at most 5: a loop of 1274.2 becomes
    // 255 sections of about 4.997, with no short one at the end.
    const int sections = static_cast<int>(std::ceil(course.Length() / kRoadStep));
    const float step = course.Length() / static_cast<float>(sections);
    std::vector<Vector3> left, right, leftTop, rightTop;
    for (int i = 0; i < sections; ++i) {
        const float s = step * static_cast<float>(i);
        const Vector3 centre = course.PointAt(s);
        const Vector3 side = RightOf(course.DirectionAt(s)) * (CityCourse::kRoadWidth / 2);
        left.push_back(centre - side);
        right.push_back(centre + side);
        leftTop.push_back(left.back() + Vector3(0, kRailHeight, 0));
        rightTop.push_back(right.back() + Vector3(0, kRailHeight, 0));
    }
    GameObject& road = GameObject::Create("Road");
    road.SetTag(CSWheel::kRoadTag);
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    Strip(vertices, triangles, left, right);
    road.AddComponent<engine::MeshCollider>().SetMesh(std::move(vertices), std::move(triangles));

    // The rails are an object of their own without the road's tag, so a wheel that touches them
    // does not count as on the road.
    GameObject& rails = GameObject::Create("Rails");
    // Both vectors were moved from, which leaves their contents unspecified; clearing makes them
    // surely empty for the rails.
    vertices.clear();
    triangles.clear();
    Strip(vertices, triangles, left, leftTop);
    Strip(vertices, triangles, right, rightTop);
    rails.AddComponent<engine::MeshCollider>().SetMesh(std::move(vertices), std::move(triangles));
}

GameObject& Zone(const std::string& name, Transform* parent, const Vector3& at, const Vector3& along,
                 const Vector3& size, const char* tag) {
    GameObject& zone = GameObject::Create(name, parent);
    zone.SetTag(tag);
    zone.transform().SetPosition(at);
    // Local z follows the road, so size.x runs across it and size.z along it.
    zone.transform().SetRotation(Quaternion::LookRotation(along));
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
    // Puts the lower face of the box at kZoneLift: a height of 5 gives a centre of 3.1 and a span
    // from 0.6 to 5.6. A rider's capsule reaches from 0 to 1.8 and so still crosses it.
    box.SetCenter(Vector3(0, kZoneLift + size.y / 2, 0));
    box.SetSize(size);
    return zone;
}

// A lane's waypoints, named uniquely within the loop, under their own parent.
GameObject& BuildPath(const CityCourse& course, int lane) {
    GameObject& path = GameObject::Create("Path" + std::to_string(lane));
    // The zones are 3 wide in lanes 3.5 apart, which leaves a gap of 0.5, so a rider keeping to
    // its lane misses the points of the other paths, which bear the same names.
    int k = 0;
    for (float s : course.WaypointStations())
        Zone("Point (" + std::to_string(k++) + ")", &path.transform(), course.LanePointAt(lane, s),
             course.DirectionAt(s), Vector3(CityCourse::kLaneSpacing - 0.5f, 5, 4), CSPathRider::kPathTag);
    return path;
}

const std::vector<std::string>& TitlesOf(CSBuildTrigger::City city) {
    switch (city) {
        case CSBuildTrigger::City::QD:
            return CSGameGlobal::buildingTitlesQD;
        case CSBuildTrigger::City::SC:
            return CSGameGlobal::buildingTitlesSC;
        case CSBuildTrigger::City::BJ:
            // Beijing uses the return after the switch, which also serves a value outside the
            // three cities.
            break;
    }
    return CSGameGlobal::buildingTitlesBJ;
}

void BuildLandmarks(const CityCourse& course) {
    GameObject& landmarks = GameObject::Create("Landmarks");
    const std::vector<std::string>& titles = TitlesOf(course.city);
    for (std::size_t i = 0; i < course.landmarks.size(); ++i) {
        const CityCourse::Landmark& landmark = course.landmarks[i];
        const Vector3 along = course.DirectionAt(landmark.at);
        const Vector3 at = course.PointAt(landmark.at);
        GameObject& zone = Zone("Landmark" + std::to_string(i), &landmarks.transform(), at, along,
                                Vector3(CityCourse::kRoadWidth - 1, 6, 6), CSPlayerControl::kBuildingTag);
        auto& trigger = zone.AddComponent<CSBuildTrigger>();
        trigger.city = course.city;
        // One index picks the landmark, its trigger and its title, so a course has to list its
        // landmarks in the order of the titles.
        trigger.index = static_cast<int>(i);

        // The building's centre is 8 + 14 = 22 from the centre line; being 16 wide, it begins 6
        // beyond the road's edge. A side of -1 turns the offset to the left.
        const Vector3 beside = at + RightOf(along) * (landmark.side * (CityCourse::kRoadWidth / 2 + 14));
        GameObject& building = Block("Building" + std::to_string(i), &landmarks.transform(),
                                     beside + Vector3(0, 10, 0), Vector3(16, 20, 16), landmark.color);
        building.transform().SetRotation(Quaternion::LookRotation(along));
        // Landmarks beyond the last title go without a caption but keep their building and zone.
        // The caption hangs under the landmarks node, as the building's scale would stretch it.
        if (i < titles.size())
            Caption(landmarks.transform(), titles[i], beside + Vector3(0, 24, 0), 3, landmark.color);
    }
}

void AddClips(GameObject& rider) {
    auto& clips = rider.AddComponent<engine::Animation>();
    clips.SetWrapMode(engine::WrapMode::Loop);
    clips.AddClip("stand", 2);
    clips.AddClip("move", 1);
    clips.AddClip("fast_move", 0.8f);
}

void Dress(Transform& rider, const Color& color) {
    const Color frame(0.85f, 0.85f, 0.85f);
    Block("Frame", &rider, Vector3(0, 0.7f, 0), Vector3(0.12f, 0.12f, 1.4f), frame);
    // The tyres are 0.7 high around 0.35, so they stand at the rider's origin, and they share
    // kWheelBase with the sensors.
    Block("FrontTyre", &rider, Vector3(0, 0.35f, kWheelBase), Vector3(0.08f, 0.7f, 0.7f), frame);
    Block("BackTyre", &rider, Vector3(0, 0.35f, -kWheelBase), Vector3(0.08f, 0.7f, 0.7f), frame);
    Block("Body", &rider, Vector3(0, 1.3f, -0.1f), Vector3(0.45f, 0.8f, 0.35f), color);
    Block("Head", &rider, Vector3(0, 1.9f, 0.05f), Vector3(0.3f, 0.3f, 0.3f), color);
}

template <class Sensor>
void WheelSensor(const char* name, CSBikePlayer& rider, float z) {
    GameObject& wheel = GameObject::Create(name, &rider.transform());
    wheel.transform().SetLocalPosition(Vector3(0, 0, z));
    auto& zone = wheel.AddComponent<engine::BoxCollider>();
    zone.SetIsTrigger(true);
    // From just under the wheel to well above it: a wheel whose road falls away loses it at once,
    // one whose road rises keeps it, so the rider pitches until both touch again.
    zone.SetCenter(Vector3(0, (kSensorAbove - kSensorBelow) / 2, 0));
    // With the centre at 0.24 and a height of 0.52, the box spans -0.02 to 0.5 from the rider's
    // origin.
    zone.SetSize(Vector3(0.3f, kSensorAbove + kSensorBelow, 0.3f));
    wheel.AddComponent<Sensor>().playerControl = &rider;
}

template <class Control>
Control& BuildRider(const std::string& name, const CityCourse& course, int lane, const Color& color) {
    GameObject& rider = GameObject::Create(name);
    // The lift of 0.05 starts the rider just above the road surface instead of in it.
    rider.transform().SetPosition(course.LanePointAt(lane, CityWorld::kStartAt) + Vector3(0, 0.05f, 0));
    rider.transform().SetRotation(Quaternion::LookRotation(course.DirectionAt(CityWorld::kStartAt)));
    auto& walker = rider.AddComponent<engine::CharacterController>();
    walker.SetCenter(Vector3(0, 0.9f, 0));
    walker.SetRadius(0.4f);
    walker.SetHeight(1.8f);
    AddClips(rider);
    Dress(rider.transform(), color);
    auto& control = rider.AddComponent<Control>();
    // Turns km/h into scene units per second: 36 km/h moves the rider by 10.
    control.baseSpeed = kMetresPerSecondPerKmh;
    control.nameText = &Caption(rider.transform(), "", Vector3(0, 2.6f, 0), 0.5f, kTagColor);
    WheelSensor<CSWheelFront>("WheelFront", control, kWheelBase);
    WheelSensor<CSWheelBack>("WheelBack", control, -kWheelBase);
    control.path = &BuildPath(course, lane);
    // Has to follow the line above: it is given no waypoints and relies on path for them.
    control.SetPathTriggers();
    return control;
}

void BuildEffects(CSPlayerControl& player) {
    auto& effects = player.gameObject().AddComponent<CSPlayerEffects>();
    // The arrays' own sizes decide how many blocks are made. The trails share a centre and grow
    // with the index, with lengths 1, 2 and so on, so a higher index means a longer trail. Trails
    // and sparks start hidden.
    for (std::size_t i = 0; i < effects.moveEffects.size(); ++i) {
        GameObject& trail =
            Block("SpeedTrail" + std::to_string(i), &player.transform(), Vector3(0, 0.4f, -1.5f),
                  Vector3(0.5f, 0.05f, 1 + static_cast<float>(i)), kUserColor);
        trail.SetActive(false);
        effects.moveEffects[i] = &trail;
    }
    for (std::size_t i = 0; i < effects.collisionEffects.size(); ++i) {
        GameObject& spark = Block("Spark" + std::to_string(i), &player.transform(), Vector3(0, 1, 1.2f),
                                  Vector3(0.4f, 0.4f, 0.4f), Color(1.f, 0.9f, 0.3f));
        spark.SetActive(false);
        effects.collisionEffects[i] = &spark;
    }
}

void BuildCamera(const CSPlayerControl& player) {
    GameObject& eye = GameObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    const Transform& t = player.transform();
    // Starts at the distance and height that SmoothFollow is given below, 9 behind and 4 above, so
    // the view has no jump to make at the start.
    eye.transform().SetPosition(t.position() - t.forward() * 9 + Vector3(0, 4, 0));
    eye.transform().LookAt(t);
    // The loops measure at most 430 by 270 along the centre line, so 1500 keeps the far side of
    // the course in view.
    eye.AddComponent<engine::Camera>().SetFarClipPlane(1500);
    auto& follow = eye.AddComponent<engine::SmoothFollow>();
    follow.SetTarget(&player.gameObject().transform());
    follow.SetDistance(9);
    follow.SetHeight(4);
}

CSAudioControl& BuildAudio() {
    auto& audio = GameObject::Create("Audios").AddComponent<CSAudioControl>();
    audio.audioTemplate = gamekit::KitTemplates::audioSource;
    audio.bgmClip[0] = engine::AudioClip::Register("cs_bgm", 150);
    audio.winClip = engine::AudioClip::Register("cs_win", 4);
    audio.loseClip = engine::AudioClip::Register("cs_lose", 4);
    return audio;
}

}  // namespace

CityWorld CityWorld::Build(const CityCourse& course) {
    BuildRoad(course);
    BuildLandmarks(course);
    CityWorld world;
    world.player = &BuildRider<CSPlayerControl>(kPlayerName, course, kUserLane, kUserColor);
    world.player->gameObject().AddComponent<CSPlayerResistance>();
    BuildEffects(*world.player);
    // Entry i of the lanes, colours and hold times belongs to the computer with id i; names count
    // from 1, so id 0 is AIPlayer1.
    for (std::size_t i = 0; i < world.computers.size(); ++i) {
        auto& computer = BuildRider<CSAIPlayerControl>("AIPlayer" + std::to_string(i + 1), course,
                                                       kComputerLanes[i], kComputerColors[i]);
        computer.id = static_cast<int>(i);
        computer.timeRange = kHoldTimes[i];
        // The first target is the front of the list that SetPathTriggers filled in BuildRider, or
        // null when the path has no points, since front on an empty list is undefined.
        computer.currentTarget =
            computer.pathTriggers.empty() ? nullptr : computer.pathTriggers.front().get();
        world.computers[i] = &computer;
    }
    BuildCamera(*world.player);
    world.audio = &BuildAudio();
    return world;
}

}  // namespace citycycling
