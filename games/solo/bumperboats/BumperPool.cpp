/*
 * Builds the physical side of the match: four tagged walls, the water, the boats and the camera.
 * All boats share one template that fits hull, body, visible blocks, name tag and bow zone, and
 * differ in their control component: the user steers boat 0 and the computer the rest. A boat's
 * playerid ties together its start, colour, name and place in the returned array. Rival lists are
 * filled last, since they are read from the finished children of the Players object.
 */
#include "games/solo/bumperboats/BumperPool.h"

#include <string>

#include "app/state/AppGlobal.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/LabelMarkup.h"
#include "games/common/WorldParts.h"
#include "games/solo/bumperboats/PPCAIPlayerControl.h"
#include "games/solo/bumperboats/PPCForwardTrigger.h"
#include "games/solo/bumperboats/PPCPlayerControl.h"

namespace bumperboats {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using gamekit::WorldParts;

// With the lift used in BuildWalls, a wall reaches from 0.5 below the water level to 1.5 above it,
// more than covering a hull that spans 0 to 1.
constexpr float kWallHeight = 2;
constexpr float kWallThickness = 2;
// Width, height and length; the bow points along +z, the direction in which a boat is pushed.
const Vector3 kHull{2.4f, 1, 5};
const Color kWallColor{0.85f, 0.85f, 0.9f};

// The boats' colours and starting places (corners of the pool, facing its middle).
const Color kBoatColors[PPCGlobal::kPlayers]{
    {0.95f, 0.55f, 0.2f}, {0.3f, 0.6f, 1.f}, {0.35f, 0.85f, 0.4f}, {0.85f, 0.35f, 0.85f}};
// Indexed by playerid. Boats 0 and 1 start diagonally opposite each other, as do boats 2 and 3.
const Vector3 kStarts[PPCGlobal::kPlayers]{{-18, 0, -10}, {18, 0, 10}, {18, 0, -10}, {-18, 0, 10}};

void Wall(const char* name, const Vector3& at, const Vector3& size) {
    GameObject& wall = WorldParts::Block(name, nullptr, at, size, kWallColor);
    // The boats recognise a border contact by this tag alone, so a wall without it would stop a
    // boat but trigger no border score or drop.
    wall.SetTag(PPCBasePlayer::kBorderTag);
    wall.AddComponent<engine::BoxCollider>();  // a unit box, scaled with the wall
}

void BuildWalls() {
    const float y = BumperPool::kWaterY + kWallHeight / 2 - 0.5f;
    // The north and south walls are longer by one thickness at each end, 60 + 4 = 64, so they
    // close the corners that the east and west walls leave open.
    const float width = 2 * BumperPool::kHalfWidth + 2 * kWallThickness;
    // Walls are placed by their centres; the extra half thickness keeps the inner face exactly on
    // the pool's edge, at z = 20 here.
    Wall("BorderNorth", Vector3(0, y, BumperPool::kHalfDepth + kWallThickness / 2),
         Vector3(width, kWallHeight, kWallThickness));
    Wall("BorderSouth", Vector3(0, y, -BumperPool::kHalfDepth - kWallThickness / 2),
         Vector3(width, kWallHeight, kWallThickness));
    Wall("BorderEast", Vector3(BumperPool::kHalfWidth + kWallThickness / 2, y, 0),
         Vector3(kWallThickness, kWallHeight, 2 * BumperPool::kHalfDepth));
    Wall("BorderWest", Vector3(-BumperPool::kHalfWidth - kWallThickness / 2, y, 0),
         Vector3(kWallThickness, kWallHeight, 2 * BumperPool::kHalfDepth));
    WorldParts::WaterGrid(Vector3(-BumperPool::kHalfWidth, 0, -BumperPool::kHalfDepth),
                          Vector3(BumperPool::kHalfWidth, 0, BumperPool::kHalfDepth),
                          BumperPool::kWaterY - 0.3f, 5);
}

// The bow zone ahead of the hull, so that a bow holds a boat before the hulls touch.
PPCForwardTrigger& Bow(GameObject& boat, PPCBasePlayer& owner) {
    GameObject& bow = GameObject::Create("Bow", &boat.transform());
    // The zone's centre lies at 2.5 + 1.2 = 3.7 and its length is 2.2, so it covers 2.6 to 4.8,
    // beginning just ahead of the hull's end at 2.5.
    bow.transform().SetLocalPosition(Vector3(0, 0.5f, kHull.z / 2 + 1.2f));
    auto& zone = bow.AddComponent<engine::BoxCollider>();
    // As a trigger it reports overlaps without pushing boats apart; a solid box here would keep
    // the hulls from ever meeting bow first.
    zone.SetIsTrigger(true);
    zone.SetSize(Vector3(kHull.x + 0.4f, 1.2f, 2.2f));
    auto& trigger = bow.AddComponent<PPCForwardTrigger>();
    trigger.ownerPlayer = &owner;
    return trigger;
}

// Control must derive from PPCBasePlayer, whose fields are filled here and whose reference is
// returned.
template <class Control>
PPCBasePlayer& BuildBoat(engine::Transform& players, int playerid) {
    GameObject& boat = GameObject::Create("Player" + std::to_string(playerid), &players);
    boat.SetTag(PPCBasePlayer::kPlayerTag);
    const Vector3 start = kStarts[playerid] + Vector3(0, BumperPool::kWaterY, 0);
    boat.transform().SetPosition(start);
    // The negated start points at the pool's middle: from (-18, -10) the boat looks along (18,
    // 10). The zero y keeps it level.
    boat.transform().SetRotation(engine::Quaternion::LookRotation(Vector3(-start.x, 0, -start.z)));
    auto& hull = boat.AddComponent<engine::BoxCollider>();
    hull.SetCenter(Vector3(0, 0.5f, 0));
    hull.SetSize(kHull);
    auto& body = boat.AddComponent<engine::Rigidbody>();
    body.SetMass(BumperPool::kMass);
    body.SetDrag(BumperPool::kDrag);
    // Boats are held at water height by the frozen y position, not by buoyancy, so gravity stays
    // off. Frozen rotation keeps collisions from spinning or tipping a boat; its heading is set
    // through the transform instead.
    body.SetUseGravity(false);
    body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation |
                        engine::RigidbodyConstraints::FreezePositionY);

    const Color& color = BumperPool::BoatColor(playerid);
    WorldParts::Block("Hull", &boat.transform(), Vector3(0, 0.5f, 0), kHull, color);
    WorldParts::Block("Bumper", &boat.transform(), Vector3(0, 0.4f, kHull.z / 2),
                      Vector3(kHull.x + 0.4f, 0.6f, 0.4f), Color(0.2f, 0.2f, 0.2f));
    WorldParts::Block("Rower", &boat.transform(), Vector3(0, 1.5f, -0.3f), Vector3(0.9f, 1.2f, 0.9f), color);
    engine::TextMesh& tag = WorldParts::NameTag(boat.transform(), 3.5f, color);
    tag.SetText(BumperPool::BoatName(playerid));

    auto& control = boat.AddComponent<Control>();
    control.playerid = playerid;
    control.players = &players;
    control.forwardTrigger = &Bow(boat, control);
    // A dropped boat starts 6 above the water at a random point of the inner half of the pool, x
    // from -15 to 15 and z from -10 to 10, clear of the walls.
    control.createPosition = Vector3(0, BumperPool::kWaterY + BumperPool::kDropHeight, 0);
    control.xRange = engine::Vector2(-BumperPool::kHalfWidth / 2, BumperPool::kHalfWidth / 2);
    control.zRange = engine::Vector2(-BumperPool::kHalfDepth / 2, BumperPool::kHalfDepth / 2);
    control.targetY = BumperPool::kWaterY;
    return control;
}

void BuildCamera() {
    GameObject& eye = GameObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition(Vector3(0, 52, -34));
    eye.transform().LookAt(Vector3(0, 0, -2));
    eye.AddComponent<engine::Camera>().SetFarClipPlane(300);
}

}  // namespace

std::string BumperPool::BoatName(int playerid) {
    // The name is read when the text is built, so labels already made keep the old one if the
    // username changes.
    if (playerid == 0)
        return engine::LabelMarkup::Escape(AppGlobal::username.empty() ? "我" : AppGlobal::username);
    return "电脑" + std::to_string(playerid);
}

const Color& BumperPool::BoatColor(int playerid) {
    // An id outside 0 to 3 gets the user's colour, which keeps the array access in range. The
    // reference is to a static table and stays valid.
    return kBoatColors[playerid >= 0 && playerid < PPCGlobal::kPlayers ? playerid : 0];
}

BumperPool BumperPool::Build() {
    BuildWalls();
    GameObject& players = GameObject::Create("Players");
    BumperPool pool;
    pool.boats[0] = &BuildBoat<PPCPlayerControl>(players.transform(), 0);
    for (int playerid = 1; playerid < PPCGlobal::kPlayers; ++playerid)
        pool.boats[static_cast<std::size_t>(playerid)] =
            &BuildBoat<PPCAIPlayerControl>(players.transform(), playerid);
    // This has to wait until every boat exists; called inside the loop, the earlier boats would
    // lack the later ones as rivals.
    for (PPCBasePlayer* boat : pool.boats) boat->SetTargetPlayers();
    BuildCamera();
    return pool;
}

}  // namespace bumperboats
