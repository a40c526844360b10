// The ride's world: hills on the "Terrain" layer, the mountain road with its navigation mesh, the
// start, the terminal, the own rider, the follow camera, and the template of a remote rider.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/state/AppGlobal.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Renderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/Templates.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/LabelMarkup.h"
#include "engine/ui/TextMesh.h"
#include "games/online/scenic/MountainRoad.h"
#include "games/online/scenic/SCCameraFollow.h"
#include "games/online/scenic/SCGameClient.h"
#include "games/online/scenic/SCNetPlayerControl.h"
#include "games/online/scenic/SCPlayerControl.h"
#include "games/online/scenic/SCResistanceControl.h"
#include "games/online/scenic/SCRideParts.h"
#include "games/online/scenic/SCScenes.h"

namespace scenic {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr float kTerrainSpacing = 8;  // units between height samples
constexpr float kRiderHeight = 1.8f;
constexpr float kTagHeight = 2.6f;
// The road's outline runs for kilometres: edges this long keep its corners few.
constexpr float kNavEdgeLength = 400;

// The models' colours: a jersey and a frame colour each.
const std::array<engine::Color, SCRiderLook::kModels> kJerseys{
    engine::Color(0.9f, 0.2f, 0.2f, 1),   engine::Color(0.2f, 0.5f, 0.9f, 1),
    engine::Color(0.2f, 0.8f, 0.3f, 1),   engine::Color(0.95f, 0.8f, 0.2f, 1),
    engine::Color(0.7f, 0.3f, 0.9f, 1),   engine::Color(1.0f, 0.55f, 0.1f, 1),
    engine::Color(0.2f, 0.85f, 0.85f, 1), engine::Color(0.95f, 0.95f, 0.95f, 1)};

Vector3 ToVector(const road::Point& point) {
    return {point.x, point.y, point.z};
}

// One material per model in the order of kJerseys, so the index is the model number. shade darkens
// the colour: at 0.6 the first jersey's red of 0.9 becomes 0.54.
std::vector<std::shared_ptr<engine::Material>> Materials(const std::string& part, float shade) {
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (int model = 0; model < SCRiderLook::kModels; ++model) {
        auto material = std::make_shared<engine::Material>();
        material->name = part + std::to_string(model);
        const engine::Color& c = kJerseys[static_cast<std::size_t>(model)];
        material->color = engine::Color(c.r * shade, c.g * shade, c.b * shade, 1);
        materials.push_back(std::move(material));
    }
    return materials;
}

// The hills under the part of the square that the road crosses.
void BuildTerrain(const std::vector<road::Point>& line) {
    // The line must have at least one point, as the bounds start from its first.
    float minX = line.front().x, maxX = minX, minZ = line.front().z, maxZ = minZ;
    for (const road::Point& p : line) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
    }
    constexpr float kMargin = 40;
    minX -= kMargin;
    minZ -= kMargin;
    // Samples are one more than the gaps between them. With x from 0 to 100 the margins make 180
    // wide; 180 / 8 = 22.5 is rounded up to 23 gaps, so 24 columns reach 184 and cover the edge.
    const int columns = static_cast<int>(std::ceil((maxX + kMargin - minX) / kTerrainSpacing)) + 1;
    const int rows = static_cast<int>(std::ceil((maxZ + kMargin - minZ) / kTerrainSpacing)) + 1;
    std::vector<float> heights;
    heights.reserve(static_cast<std::size_t>(columns) * rows);
    // x runs fastest, so sample (x, z) is at index z * columns + x. The heights are lowered by
    // 0.05 to keep the hills just under the height that road::HeightAt gives.
    for (int z = 0; z < rows; ++z)
        for (int x = 0; x < columns; ++x)
            heights.push_back(road::HeightAt(minX + kTerrainSpacing * x, minZ + kTerrainSpacing * z) - 0.05f);
    GameObject& terrain = GameObject::Create("Terrain");
    // SCResistanceControl casts its ray at this layer alone; on another layer the ray would miss
    // the hills and the rider would no longer be tilted to them.
    terrain.SetLayer(engine::LayerMask::NameToLayer("Terrain"));
    terrain.transform().SetPosition({minX, 0, minZ});
    terrain.AddComponent<engine::HeightFieldCollider>().SetHeights(
        columns, rows, std::move(heights), kTerrainSpacing * static_cast<float>(columns - 1),
        kTerrainSpacing * static_cast<float>(rows - 1));
}

// The road's surface as a strip along its centre line: drawn, and the walkable ground of the
// navigation mesh.
void BuildRoad(const std::vector<road::Point>& line) {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The direction at a point runs from its predecessor to its successor, which smooths the
        // bends; at the ends the point itself stands in for the missing neighbour.
        const road::Point& a = line[i == 0 ? 0 : i - 1];
        const road::Point& b = line[i + 1 < line.size() ? i + 1 : i];
        Vector3 along(b.x - a.x, 0, b.z - a.z);
        along = along.normalized();
        // For a road along +z this is +x: centre - side is the left edge, at even indices, and
        // centre + side the right edge, at odd ones.
        const Vector3 side = Vector3::Cross(Vector3::up(), along) * (road::kWidth / 2);
        const Vector3 centre = ToVector(line[i]);
        vertices.push_back(centre - side);
        vertices.push_back(centre + side);
        if (i == 0)
            continue;
        // Index of this point's left vertex. For i = 3 it is 6, and the two triangles are 4, 6, 5
        // and 5, 6, 7.
        const int base = static_cast<int>(2 * i);
        // Facing up: Cross(b - a, c - a) points up.
        triangles.insert(triangles.end(), {base - 2, base, base - 1, base - 1, base, base + 1});
    }
    // The road is not put on the Terrain layer, so the resistance ray passes through it and reads
    // the slope of the hills.
    GameObject& road = GameObject::Create("Road");
    road.AddComponent<engine::MeshCollider>().SetMesh(vertices, triangles);
    engine::NavMeshBuildSettings settings;
    settings.cellSize = 0.5f;
    settings.cellHeight = 0.2f;
    // Ground steeper than 30 degrees is left out of the mesh, so a steeper stretch of road would
    // cut the agent's way to the terminal.
    settings.agentMaxSlope = 30;
    settings.agentMaxClimb = 1.0f;
    settings.maxEdgeLength = kNavEdgeLength;
    engine::NavMesh::Build(vertices, triangles, settings);
}

// Shared by the own rider and the template of remote ones. It fills look, which the caller must
// then copy into its own component.
GameObject& RiderBody(const std::string& name, Transform* parent, SCRiderLook& look) {
    GameObject& rider = GameObject::Create(name, parent);
    GameObject& man = GameObject::Create("Man", &rider.transform());
    man.transform().SetLocalPosition({0, 1.3f, 0});
    man.transform().SetLocalScale({0.5f, 0.8f, 0.4f});
    GameObject& bike = GameObject::Create("Bike", &rider.transform());
    bike.transform().SetLocalPosition({0, 0.5f, 0});
    bike.transform().SetLocalScale({0.2f, 0.9f, 1.7f});
    look.manRenderer = &man.AddComponent<engine::Renderer>();
    look.bikeRenderer = &bike.AddComponent<engine::Renderer>();
    look.manMaterials = Materials("Man", 1.0f);
    look.bikeMaterials = Materials("Bike", 0.6f);
    auto& animation = rider.AddComponent<engine::Animation>();
    animation.SetWrapMode(engine::WrapMode::Loop);
    for (const char* clip : {"stand", "move", "fastmove"}) animation.AddClip(clip, 1.0f);
    return rider;
}

// The name is set as given, so the caller escapes it; remote riders start with an empty tag and
// keep the returned text to fill later.
engine::TextMesh& NameTag(GameObject& rider, const std::string& name) {
    GameObject& tag = GameObject::Create("NameTag", &rider.transform());
    tag.transform().SetLocalPosition({0, kTagHeight, 0});
    auto& text = tag.AddComponent<engine::TextMesh>();
    text.SetText(name);
    text.SetCharacterSize(0.05f);
    text.SetFontSize(30);
    return text;
}

GameObject& BuildOwnRider(const std::vector<road::Point>& line, engine::Transform& terminal) {
    SCRiderLook look;
    GameObject& rider = RiderBody("Player", nullptr, look);
    rider.SetTag("Player");
    rider.transform().SetPosition(ToVector(line.front()));
    const road::Point& next = line[std::min<std::size_t>(1, line.size() - 1)];
    // The height is left out, so the rider starts level along the first leg and AlignToGround
    // brings the slope in.
    rider.transform().SetRotation(engine::Quaternion::LookRotation(
        Vector3(next.x - line.front().x, 0, next.z - line.front().z), Vector3::up()));
    auto& zone = rider.AddComponent<engine::BoxCollider>();
    zone.SetIsTrigger(true);
    zone.SetCenter({0, kRiderHeight / 2, 0});
    zone.SetSize({1, kRiderHeight, 2});
    // A trigger reports only when a rigidbody takes part; a kinematic one provides that while
    // leaving the movement to the agent.
    rider.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    auto& agent = rider.AddComponent<engine::NavMeshAgent>();
    // Quick enough to follow the pedals: from rest to 10 units per second, 20 km/h, takes 0.25
    // seconds.
    agent.SetAcceleration(40);
    agent.SetAngularSpeed(360);
    auto& player = rider.AddComponent<SCPlayerControl>();
    player.look = look;
    player.playerAnimation = rider.GetComponent<engine::Animation>();
    player.agent = &agent;
    player.target = &terminal;
    rider.AddComponent<SCResistanceControl>();
    NameTag(rider, engine::LabelMarkup::Escape(AppGlobal::username));
    // Made active by the ride's controller once the model is drawn.
    rider.SetActive(false);
    return rider;
}

engine::Transform& BuildTerminal(const std::vector<road::Point>& line) {
    GameObject& terminal = GameObject::Create("Terminal");
    // The tag that SCPlayerControl compares when the rider enters a zone; without it the arrival
    // would go unnoticed.
    terminal.SetTag(SCPlayerControl::kTerminalTag);
    terminal.transform().SetPosition(ToVector(line.back()));
    auto& zone = terminal.AddComponent<engine::BoxCollider>();
    zone.SetIsTrigger(true);
    zone.SetCenter({0, 2, 0});
    zone.SetSize({road::kWidth + 4, 4, 3});
    return terminal.transform();
}

SCCameraFollow& BuildCamera(GameObject& player) {
    GameObject& camera = GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    auto& lens = camera.AddComponent<engine::Camera>();
    lens.SetFarClipPlane(600);
    auto& follow = camera.AddComponent<SCCameraFollow>();
    follow.target = &player.transform();
    camera.transform().SetPosition(player.transform().position() + Vector3(0, 5, -10));
    return follow;
}

}  // namespace

void SCScenes::RegisterWorldTemplates() {
    // Runs once per remote rider, so each gets its own look and name tag. The rider is returned
    // inactive and has to be switched on by its user once set up.
    engine::Templates::Register(kNetPlayerTemplate, [](Transform* parent) -> GameObject& {
        SCRiderLook look;
        GameObject& rider = RiderBody("NetPlayer", parent, look);
        auto& remote = rider.AddComponent<SCNetPlayerControl>();
        remote.look = look;
        remote.myAnimation = rider.GetComponent<engine::Animation>();
        remote.nameText = &NameTag(rider, "");
        rider.SetActive(false);
        return rider;
    });
    engine::Templates::Register(kSoundTemplate, [](Transform* parent) -> GameObject& {
        GameObject& sound = GameObject::Create("Sound", parent);
        sound.AddComponent<engine::AudioSource>();
        return sound;
    });
}

// Order matters: the navigation mesh must exist before the rider's agent, the terminal before the
// rider that targets it, and the rider before the camera. parts.client must already be set, as its
// netPlayerParent is filled here.
void SCScenes::BuildWorld(SCRideParts& parts, float roadLength) {
    const std::vector<road::Point> line = road::CentreLine(roadLength);
    BuildTerrain(line);
    BuildRoad(line);
    GameObject& start = GameObject::Create("Start");
    start.transform().SetPosition(ToVector(line.front()));
    engine::Transform& terminal = BuildTerminal(line);
    parts.player = &BuildOwnRider(line, terminal);
    parts.camera = &BuildCamera(*parts.player);
    parts.client->netPlayerParent = &GameObject::Create("NetPlayers").transform();
}

}  // namespace scenic
