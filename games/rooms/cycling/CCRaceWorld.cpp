/*
 * Turns a course's centre line, a closed loop of points, into the objects of a race scene. The
 * course table picks by point index what stands on the loop, and every trigger across the road
 * comes from one helper that places and turns it by the line. The height field gives the ground
 * for contact, while the road, marks and riders are drawn from scaled pieces without colliders.
 * Riders are left inactive with their controls disabled, ready to be switched on as own or remote
 * figures.
 */
#include "games/rooms/cycling/CCRaceWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/Material.h"
#include "engine/anim/Renderer.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/TextMesh.h"
#include "games/rooms/cycling/CCNetPlayerControl.h"
#include "games/rooms/cycling/CCPlayerControl.h"
#include "games/rooms/cycling/CCRaceTriggers.h"
#include "games/rooms/cycling/CCTimedEffects.h"

namespace cyclingrooms {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// World units added on each side beyond the outermost centre-line points, so the ground does not
// stop at the road.
constexpr float kGroundMargin = 40;
// Distance between height samples. Each sample walks the whole centre line, so halving the step
// makes about four times the work.
constexpr float kGroundStep = 2.5f;
constexpr float kZoneHeight = 3;
constexpr float kZoneDepth = 2;
constexpr float kBaseSpeed = 1 / 3.6f;  // km/h to metres per second

const std::vector<CCCourseTable>& Tables() {
    // Filled by position: scene, movement type, zones, bends, checkpoint step, path node step,
    // fireworks. Zone and bend numbers are centre-line indices, so they fit one particular course
    // and must be moved along with its points. The list is static, which keeps the pointers handed
    // out by Of valid.
    static const std::vector<CCCourseTable> tables = {
        {"CCRacetrackScene", CCPlayerControl::PathFollowing, {{"CPing", 0}, {"CPing", 50}}, {}, 0, 5, true},
        {"CCSeaScene",
         CCPlayerControl::Steered,
         {{"CPing", 0}, {"CPo1", 31}, {"CPo2", 38}, {"CXia", 49}, {"CPing", 58}},
         {{8, 11}, {38, 41}, {58, 61}, {88, 91}},
         6,
         0,
         false},
        {"CCCountrysideScene",
         CCPlayerControl::Free,
         {{"CPing", 0}},
         {{8, 13}, {38, 43}, {59, 64}, {89, 94}},
         0,
         0,
         false},
    };
    return tables;
}

struct Clip {
    const char* name;
    float length;
};
constexpr Clip kClips[] = {{"stand", 2},
                           {"move", 1},
                           {"fast_move", 0.8f},
                           {"move_left", 1},
                           {"move_right", 1},
                           {"fast_move_left", 0.8f},
                           {"fast_move_right", 0.8f},
                           {"huishou", 1.5f},
                           {"cry", 2}};
// Indexed directly by figure number and by the eight sparks of the fireworks, so it needs at least
// as many entries as there are figures, and no fewer than eight.
constexpr Color kRiderColours[] = {{0.0f, 0.8f, 0.7f, 1},   {0.95f, 0.3f, 0.3f, 1}, {0.3f, 0.5f, 1.0f, 1},
                                   {1.0f, 0.8f, 0.2f, 1},   {0.7f, 0.4f, 0.9f, 1},  {1.0f, 0.55f, 0.2f, 1},
                                   {0.4f, 0.85f, 0.35f, 1}, {0.9f, 0.45f, 0.7f, 1}};

Color ZoneColour(std::string_view zone) {
    if (zone == "CPo1")
        return {0.95f, 0.7f, 0.2f, 0.6f};
    if (zone == "CPo2")
        return {0.95f, 0.35f, 0.15f, 0.6f};
    if (zone == "CXia")
        return {0.3f, 0.6f, 1.0f, 0.6f};
    return {0.85f, 0.85f, 0.85f, 0.6f};
}

// Makes a new material on each call, so changing the colour of one piece later leaves the others
// as they are.
std::shared_ptr<engine::Material> Paint(const Color& color) {
    auto material = std::make_shared<engine::Material>();
    material->color = color;
    return material;
}

// A drawn box of that scale and colour, without a collider.
GameObject& Piece(Transform& parent, const std::string& name, const Vector3& position, const Vector3& scale,
                  const Color& color) {
    GameObject& piece = GameObject::Create(name, &parent);
    piece.transform().SetLocalPosition(position);
    piece.transform().SetLocalScale(scale);
    piece.AddComponent<engine::Renderer>().SetSharedMaterial(Paint(color));
    return piece;
}

// The heading in degrees of the road from point i to the next.
float Heading(const CCCourse& course, int i) {
    const auto n = static_cast<int>(course.centreLine.size());
    // The modulo closes the loop: the last point heads towards point 0.
    const Vector3 to = course.centreLine[static_cast<std::size_t>((i + 1) % n)] -
                       course.centreLine[static_cast<std::size_t>(i % n)];
    // x comes before z, so 0° looks along +z and 90° along +x, the yaw that SetEulerAngles is
    // given. A step of (5, 0, 0) gives 90.
    return engine::Mathf::Atan2(to.x, to.z) * engine::Mathf::Rad2Deg;
}

// Wraps the index, so callers may ask for i + 1 at the last point. The centre line must not be
// empty, as the modulo would then divide by zero.
const Vector3& Point(const CCCourse& course, int i) {
    return course.centreLine[static_cast<std::size_t>(i) % course.centreLine.size()];
}

// The road's height under (x, z): that of the nearest point of the centre line's segments.
float RoadHeight(const CCCourse& course, float x, float z) {
    float best = std::numeric_limits<float>::max();
    float height = 0;
    const auto n = static_cast<int>(course.centreLine.size());
    for (int i = 0; i < n; ++i) {
        const Vector3& a = Point(course, i);
        const Vector3& b = Point(course, i + 1);
        const float dx = b.x - a.x;
        const float dz = b.z - a.z;
        const float length = dx * dx + dz * dz;
        // length is the squared length, which makes t the share of the segment at the foot of the
        // perpendicular, held to its ends. From (0, 0, 0) to (10, 2, 0), the point x = 4, z = 3
        // gives t = 40 / 100 = 0.4, squared distance 9 and height 0.8. Two equal points take t = 0
        // instead of dividing by zero.
        const float t = length > 0 ? std::clamp(((x - a.x) * dx + (z - a.z) * dz) / length, 0.f, 1.f) : 0.f;
        const float px = a.x + dx * t - x;
        const float pz = a.z + dz * t - z;
        // Squared distances are enough for comparing. On a tie the earlier segment keeps its
        // height.
        if (const float d = px * px + pz * pz; d < best) {
            best = d;
            height = a.y + (b.y - a.y) * t;
        }
    }
    return height;
}

// A trigger zone across the road at point i, facing along it.
GameObject& Zone(Transform& parent, const std::string& name, const CCCourse& course, int i,
                 const Color& color) {
    GameObject& zone = GameObject::Create(name, &parent);
    // Raised by half its height, the box stands on the road. The mark goes back down to 0.06 above
    // the point, just over the asphalt (0.02), the edges (0.03) and the start line (0.05), so that
    // no two of them share a plane.
    zone.transform().SetPosition(Point(course, i) + Vector3(0, kZoneHeight / 2, 0));
    zone.transform().SetEulerAngles(Vector3(0, Heading(course, i), 0));
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
    // 8 + 4 = 12 wide, two units beyond the road on either side, so a rider on the verge still
    // meets the zone.
    box.SetSize(Vector3(CCRaceWorld::kRoadWidth + 4, kZoneHeight, kZoneDepth));
    // The drawn mark on the road.
    Piece(zone.transform(), "Mark", Vector3(0, -kZoneHeight / 2 + 0.06f, 0),
          Vector3(CCRaceWorld::kRoadWidth, 0.01f, kZoneDepth), color);
    return zone;
}

}  // namespace

// Compares the text of the names and gives null for a scene without a table, which callers must
// check before Build.
const CCCourseTable* CCCourseTable::Of(const std::string& scene) {
    for (const CCCourseTable& table : Tables())
        if (scene == table.scene)
            return &table;
    return nullptr;
}

// Zones has to run before Figures: it creates the checkpoint and path roots whose pointers Figures
// hands to each rider.
void CCRaceWorld::Build(const CCCourse& course, const CCCourseTable& table) {
    Ground(course);
    Road(course);
    Zones(course, table);
    Figures(course, table);
}

void CCRaceWorld::Ground(const CCCourse& course) {
    // Starting from 0 keeps the origin inside the ground even when the course lies to one side of
    // it: points with x from 10 to 50 give -40 to 90 after the margin, an extent of 130.
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    for (const Vector3& p : course.centreLine) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
    }
    minX -= kGroundMargin;
    minZ -= kGroundMargin;
    maxX += kGroundMargin;
    maxZ += kGroundMargin;
    extent = Vector3(maxX - minX, 0, maxZ - minZ);
    // One more sample than steps, as both borders need one: 130 / 2.5 = 52 steps make 53 columns.
    // An extent that is no multiple of the step is rounded up, so the collider may reach slightly
    // past it but never falls short.
    const int columns = static_cast<int>(std::ceil(extent.x / kGroundStep)) + 1;
    const int rows = static_cast<int>(std::ceil(extent.z / kGroundStep)) + 1;
    std::vector<float> heights;
    heights.reserve(static_cast<std::size_t>(columns * rows));
    // Row by row along z, with x running fastest, starting at the corner where the ground object
    // is placed.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            heights.push_back(RoadHeight(course, minX + static_cast<float>(c) * kGroundStep,
                                         minZ + static_cast<float>(r) * kGroundStep));
    GameObject& ground = GameObject::Create("Terrain");
    // The wheel probes accept this tag alone; without it the floor flags would never be set.
    ground.SetTag(CCWheel::kGroundTag);
    // The corner of the samples, not the middle. y stays 0 because the heights are already world
    // heights.
    ground.transform().SetPosition(Vector3(minX, 0, minZ));
    ground.AddComponent<engine::HeightFieldCollider>().SetHeights(
        columns, rows, std::move(heights), static_cast<float>(columns - 1) * kGroundStep,
        static_cast<float>(rows - 1) * kGroundStep);
    // Only a flat drawn sheet, centred by half the extent because its parent sits in the corner.
    // Contact comes from the height field.
    Piece(ground.transform(), "Grass", Vector3(extent.x / 2, -0.3f, extent.z / 2),
          Vector3(extent.x, 0, extent.z), Color(0.35f, 0.6f, 0.3f, 1));
}

void CCRaceWorld::Road(const CCCourse& course) {
    Transform& road = GameObject::Create("Road").transform();
    const auto n = static_cast<int>(course.centreLine.size());
    const Color asphalt(0.3f, 0.3f, 0.33f, 1);
    const Color edge(0.95f, 0.95f, 0.95f, 1);
    for (int i = 0; i < n; ++i) {
        const Vector3& a = Point(course, i);
        const Vector3& b = Point(course, i + 1);
        const Vector3 along = b - a;
        const float length = along.magnitude();
        GameObject& segment = GameObject::Create("Segment " + std::to_string(i), &road);
        // Placed at the middle of the two points, since pieces are scaled about their centre, and
        // lifted a little off the ground.
        segment.transform().SetPosition((a + b) * 0.5f + Vector3(0, 0.02f, 0));
        // Looks along the full 3D step, so the piece tilts with a slope as well as turning with
        // the road.
        segment.transform().SetRotation(engine::Quaternion::LookRotation(along));
        // The extra 0.4 lets each piece run 0.2 past both ends, covering the gaps where segments
        // meet at an angle. The edges get the same length and lie 0.01 higher.
        Piece(segment.transform(), "Asphalt", Vector3::zero(), Vector3(kRoadWidth, 0, length + 0.4f),
              asphalt);
        for (const float side : {-1.f, 1.f})
            Piece(segment.transform(), side < 0 ? "EdgeLeft" : "EdgeRight",
                  Vector3(side * kRoadWidth / 2, 0.01f, 0), Vector3(0.25f, 0, length + 0.4f), edge);
    }
    GameObject& line = GameObject::Create("StartLine", &road);
    line.transform().SetPosition(Point(course, 0) + Vector3(0, 0.05f, 0));
    line.transform().SetEulerAngles(Vector3(0, Heading(course, 0), 0));
    Piece(line.transform(), "Paint", Vector3::zero(), Vector3(kRoadWidth, 0, 1), edge);
}

void CCRaceWorld::Zones(const CCCourse& course, const CCCourseTable& table) {
    Transform& zones = GameObject::Create("Zones").transform();
    for (const CCCourseTable::Zone& zone : table.zones)
        Zone(zones, zone.name, course, zone.point, ZoneColour(zone.name));
    for (const CCCourseTable::Bend& bend : table.bends) {
        // Only the first point gets a zone; the last one serves to measure the bend.
        GameObject& zone =
            Zone(zones, "Bend " + std::to_string(bend.first), course, bend.first, Color(1, 1, 1, 0.15f));
        zone.SetTag(CCPlayerControl::kBendTag);
        auto& data = zone.AddComponent<CCAutoRotateTrigger>();
        // The bend turns along the axis the road enters it on, over the road's advance on it.
        const float heading = engine::Mathf::Repeat(Heading(course, bend.first), 180);
        data.directionZ = heading < 45 || heading > 135;
        const Vector3 advance = Point(course, bend.last) - Point(course, bend.first);
        // The absolute value covers roads running towards the negative side. An advance of (-12,
        // 0, 5) gives 5.5 along z, or 12.5 along x.
        data.rotateLength = std::fabs(data.directionZ ? advance.z : advance.x) + 0.5f;
        data.roadIndex = bend.first;
    }
    const auto n = static_cast<int>(course.centreLine.size());
    if (table.checkpointEvery > 0) {
        checkpoints_ = &GameObject::Create("NXPoint").transform();
        // i walks the points while k numbers the checkpoints without gaps: a step of 6 puts 0, 1
        // and 2 at points 0, 6 and 12. CCNiXingTrigger reads k back from the name in Awake, so the
        // name is given at creation, before the component is added.
        for (int i = 0, k = 0; i < n; i += table.checkpointEvery, ++k) {
            GameObject& point =
                Zone(*checkpoints_, CCPlayerControl::kCheckpointStem + std::to_string(k) + ")", course, i,
                     Color(1, 1, 1, 0));
            point.transform().Find("Mark")->gameObject().SetActive(false);
            point.AddComponent<CCNiXingTrigger>();
        }
    }
    if (table.pathNodeEvery > 0) {
        path_ = &GameObject::Create("Path").transform();
        // Begins one step after the start and runs up to n itself, which i % n brings back to
        // point 0. With 100 points and a step of 5 there are 20 nodes, the first at point 5 and
        // the last on the start line.
        for (int i = table.pathNodeEvery, k = 0; i <= n; i += table.pathNodeEvery, ++k) {
            GameObject& node = Zone(*path_, std::string(kPathName) + " (" + std::to_string(k) + ")", course,
                                    i % n, Color(1, 1, 1, 0));
            node.transform().Find("Mark")->gameObject().SetActive(false);
        }
    }
    if (table.fireworks) {
        GameObject& zone = Zone(zones, "Fireworks", course, 0, Color(1, 1, 1, 0));
        GameObject& shower = GameObject::Create("YanHua", &zone.transform());
        // Above the zone's centre, which is itself 1.5 over the road, so the ring hangs 7.5 high.
        shower.transform().SetLocalPosition(Vector3(0, 6, 0));
        for (int k = 0; k < 8; ++k) {
            // Eight sparks 45° apart on a circle of radius 3, upright across the road because the
            // zone faces along it.
            const float angle = static_cast<float>(k) * 45 * engine::Mathf::Deg2Rad;
            Piece(shower.transform(), "Spark " + std::to_string(k),
                  Vector3(std::cos(angle) * 3, std::sin(angle) * 3, 0), Vector3(0.5f, 0.5f, 0.5f),
                  kRiderColours[k]);
        }
        shower.AddComponent<CCTimedInactive>().duration = 3;
        // Hidden at first; CCYanHuaTrigger shows it when the own rider enters.
        shower.SetActive(false);
        zone.AddComponent<CCYanHuaTrigger>().yanhua = &shower;
    }
}

void CCRaceWorld::Figures(const CCCourse& course, const CCCourseTable& table) {
    Transform& riders = GameObject::Create("Riders").transform();
    for (std::size_t i = 0; i < figures.size(); ++i) {
        // More figures than grid places wrap round: with six places, rider 6 gets place 0 again.
        // The grid must hold at least one place.
        const CCCourse::Place& place = course.startGrid[i % course.startGrid.size()];
        GameObject& figure = GameObject::Create("Rider " + std::to_string(i), &riders);
        figure.transform().SetPosition(place.position + Vector3(0, 0.1f, 0));
        figure.transform().SetEulerAngles(Vector3(0, place.yaw, 0));
        auto& controller = figure.AddComponent<engine::CharacterController>();
        controller.SetCenter(Vector3(0, 0.9f, 0));
        controller.SetRadius(0.4f);
        controller.SetHeight(1.8f);
        controller.SetEnabled(false);
        auto& animation = figure.AddComponent<engine::Animation>();
        for (const Clip& clip : kClips) animation.AddClip(clip.name, clip.length, engine::WrapMode::Loop);
        const Color& colour = kRiderColours[i];
        Piece(figure.transform(), "Frame", Vector3(0, 0.6f, 0), Vector3(0.15f, 0.5f, 1.6f), colour);
        Piece(figure.transform(), "WheelFront", Vector3(0, 0.35f, 0.65f), Vector3(0.1f, 0.7f, 0.7f),
              Color(0.1f, 0.1f, 0.1f, 1));
        Piece(figure.transform(), "WheelBack", Vector3(0, 0.35f, -0.65f), Vector3(0.1f, 0.7f, 0.7f),
              Color(0.1f, 0.1f, 0.1f, 1));
        Piece(figure.transform(), "Body", Vector3(0, 1.3f, -0.1f), Vector3(0.45f, 0.8f, 0.35f), colour);
        Piece(figure.transform(), "Head", Vector3(0, 1.9f, 0.05f), Vector3(0.3f, 0.3f, 0.3f),
              Color(0.95f, 0.8f, 0.65f, 1));
        GameObject& tag = GameObject::Create("NameText", &figure.transform());
        tag.transform().SetLocalPosition(Vector3(0, 2.5f, 0));
        auto& name = tag.AddComponent<engine::TextMesh>();
        name.SetCharacterSize(0.5f);
        name.SetColor(Color::white());
        GameObject::Create("CameraTarget", &figure.transform())
            .transform()
            .SetLocalPosition(Vector3(0, 1.5f, 0));

        // Every figure carries this control and the remote one below, sharing one animation and
        // one name label, so it can serve as either. Both begin disabled, so neither writes to
        // them until it is switched on.
        auto& own = figure.AddComponent<CCPlayerControl>();
        own.type = table.movementType;
        own.baseSpeed = kBaseSpeed;
        own.myAnimation = &animation;
        own.controller = &controller;
        own.usernameText = &name;
        // Both roots are null on a course whose table has no checkpoints or no path.
        own.nxPoint = checkpoints_;
        own.path = path_;
        own.pathName = kPathName;
        own.txFeng = kWindTemplate;
        own.SetEnabled(false);
        // Disabled as well: several running at once would each send their own level to the one
        // bicycle.
        figure.AddComponent<CCPlayerResistance>().SetEnabled(false);
        // The probes sit under the drawn wheels, at the same 0.65 to front and back. With the
        // centre at the figure's origin and a radius of 0.15, a probe reaches 0.15 below it, more
        // than the 0.1 by which the figure is lifted above its grid place.
        for (const float z : {0.65f, -0.65f}) {
            GameObject& probe = GameObject::Create(z > 0 ? "ProbeFront" : "ProbeBack", &figure.transform());
            probe.transform().SetLocalPosition(Vector3(0, 0, z));
            auto& sphere = probe.AddComponent<engine::SphereCollider>();
            sphere.SetIsTrigger(true);
            sphere.SetRadius(0.15f);
            // The two branches have different types, so both are cast to the base. The classes
            // differ only in which floor flag they write.
            CCWheel& wheel = z > 0 ? static_cast<CCWheel&>(probe.AddComponent<CCWheelFront>())
                                   : static_cast<CCWheel&>(probe.AddComponent<CCWheelBack>());
            wheel.playerControl = &own;
            wheel.SetEnabled(false);
        }
        auto& remote = figure.AddComponent<CCNetPlayerControl>();
        remote.nameText = &name;
        remote.myAnimation = &animation;
        remote.SetEnabled(false);
        figure.SetActive(false);
        // The array index is also the number in the figure's name, its colour and its grid place.
        figures[i] = &figure;
    }
}

}  // namespace cyclingrooms
