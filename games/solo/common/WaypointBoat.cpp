/*
 * Moves a boat along the nodes of a path, for the user or a computer rower, with a table choosing
 * between the variants. Each running frame sets speed, heading and position, then measures
 * progress and shows the wake; the clip is chosen last, also outside a run unless the game is
 * paused. Node zones move `index` and `curNode` on through the trigger handler, and steering
 * follows in later frames. `moveSpeed` drives the motion, while `speedLevel` picks the wake and
 * `curAnimation` the clip.
 */
#include "games/solo/common/WaypointBoat.h"

#include <algorithm>
#include <numeric>

#include "device/KelvoGlobal.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "games/common/CommonGlobal.h"
#include "games/common/PathSteering.h"

namespace solo {
namespace {

using gamekit::CommonGlobal;

// The speed factor of each key level (times baseSpeed); level 0 stops the boat.
constexpr std::array<float, 7> kKeyFactors{0.f, 2.f, 3.f, 3.5f, 4.f, 4.5f, 5.5f};
// Position is level, as in kKeyFactors. SetKeySpeed reads both tables with one index up to
// kHighestLevel, so the three have to change together.
constexpr std::array<engine::KeyCode, 7> kLevelKeys{
    engine::KeyCode::Alpha0, engine::KeyCode::Alpha1, engine::KeyCode::Alpha2, engine::KeyCode::Alpha3,
    engine::KeyCode::Alpha4, engine::KeyCode::Alpha5, engine::KeyCode::Alpha6};
constexpr int kHighestSlowWake = 3;

bool Running() {
    return CommonGlobal::start && !CommonGlobal::over;
}

// Not the opposite of Running: before the start neither holds, and Update then only chooses the
// clip.
bool Ended() {
    return CommonGlobal::over && !CommonGlobal::start;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    // Switches only on a change, since the wakes are checked in every running frame. An unset
    // object is skipped.
    if (object && object->activeSelf() != shown)
        object->SetActive(shown);
}

// Moves toward the target by the frame's share of the gap.
float Glide(float from, float to) {
    // With a frame of 0.02 s, a gap of 10 shrinks by 0.2 to 9.8.
    return engine::Mathf::Lerp(from, to, engine::Time::deltaTime());
}

}  // namespace

WaypointBoat::WaypointBoat(const WaypointBoatTable& table) : table_(table) {}

void WaypointBoat::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("Control", &WaypointBoat::Control);
    table.Add("SetSpeed", &WaypointBoat::SetSpeed);
    table.Add("RotateTo", &WaypointBoat::RotateTo);
    table.Add("Move", &WaypointBoat::Move);
    table.Add("CalculateTotalDis", &WaypointBoat::CalculateTotalDis);
    table.Add("CalculateCurDis", &WaypointBoat::CalculateCurDis);
    table.Add("WaterEffects", &WaypointBoat::WaterEffects);
    table.Add("SetAnimation", &WaypointBoat::SetAnimation);
}

engine::Transform* WaypointBoat::Node(int i) const {
    return gamekit::PathSteering::Node(path.get(), pathName, i);
}

void WaypointBoat::Start() {
    speedLevel = 0;
    index = 0;
    curNode = Node(0);
    if (table_.movement == WaypointBoatTable::Movement::Controller)
        controller = GetComponent<engine::CharacterController>();
    if (table_.measuresCourse) {
        // CalculateTotalDis appends, so a second Start without this would count the gaps twice.
        pointDis.clear();
        CalculateTotalDis();
    }
    if (table_.speed == WaypointBoatTable::Speed::OwnLevel) {
        randomSpeed = kFirstComputerLevel;
        curtime = 0;
        lasttime = 0;
    }
}

void WaypointBoat::Update() {
    if (CommonGlobal::pause)
        return;
    if (Running()) {
        RunningFrame();
    } else if (Ended()) {
        moveSpeed = 0;
        curAnimation = 0;
        // Without this flag the last level stays, and with it the wake that was showing when the
        // game ended.
        if (table_.clearsWakeAtEnd) {
            speedLevel = 0;
            WaterEffects();
        }
    }
    SetAnimation();
}

// The computer's level is drawn before Control turns it into a speed, and Move uses that speed in
// the same frame. Progress is measured after both movement steps, so it belongs to the new
// position.
void WaypointBoat::RunningFrame() {
    if (table_.speed == WaypointBoatTable::Speed::OwnLevel)
        StepComputerLevel();
    Control();
    if (table_.turnsBeforeMoving) {
        RotateTo();
        Move();
    } else {
        Move();
        RotateTo();
    }
    if (table_.measuresCourse)
        CalculateCurDis();
    WaterEffects();
}

void WaypointBoat::Control() {
    // A boat moved by a controller is put back on the water's height each frame, so a change of
    // height from its last move does not add up. A free boat keeps its own height.
    if (table_.movement == WaypointBoatTable::Movement::Controller) {
        const engine::Vector3 at = transform().localPosition();
        transform().SetLocalPosition(engine::Vector3(at.x, waterHeight, at.z));
    }
    SetSpeed();
}

void WaypointBoat::StepComputerLevel() {
    if (isOver)
        return;
    curtime += engine::Time::deltaTime();
    if (curtime - lasttime > kLevelSeconds) {
        randomSpeed = engine::Random::Range(kLowestComputerLevel, kHighestLevel + 1);
        // Set to the present time, so whatever ran over the interval is dropped and the next level
        // again lasts at least kLevelSeconds.
        lasttime = curtime;
    }
}

// The speed has three sources: the computer's own level, the number keys, or the machine. A
// computer boat returns before CalculateSpeed, so that shared calculation runs for the other boats
// only.
void WaypointBoat::SetSpeed() {
    if (table_.speed == WaypointBoatTable::Speed::OwnLevel) {
        SetLevelSpeed(isOver ? 0 : randomSpeed);
        return;
    }
    CommonGlobal::CalculateSpeed();
    if (CommonGlobal::keyControl) {
        SetKeySpeed();
        return;
    }
    const float deviceSpeed = KelvoGlobal::playerDeviceSpeed;
    // At or below the minimum the boat stops at once; above it the speed glides. With baseSpeed 1
    // and a device speed of 3 the target is 6, and a frame of 0.02 s from rest gives 0.12.
    moveSpeed = deviceSpeed <= CommonGlobal::minSpeed ? 0.f : Glide(moveSpeed, baseSpeed * deviceSpeed * 2);
    const int level = KelvoGlobal::playerSpeed;
    // The level is a separate reading from the speed above. One outside the range counts as 0,
    // which means no wake and the standing clip even while the boat still moves.
    speedLevel = level >= 1 && level <= kHighestLevel ? level : 0;
    curAnimation = speedLevel;
}

// Stopping is immediate, while any change between valid levels glides, down as well as up.
void WaypointBoat::SetLevelSpeed(int level) {
    if (level < 1 || level > kHighestLevel) {
        moveSpeed = 0;
        speedLevel = 0;
        curAnimation = 0;
        return;
    }
    moveSpeed = Glide(moveSpeed, baseSpeed * static_cast<float>(level));
    speedLevel = level;
    curAnimation = level;
}

// The first level key pressed down in this frame, 0 to 6, wins; without one nothing changes.
void WaypointBoat::SetKeySpeed() {
    // Only the boat with id 0 listens to the keys.
    if (playerId != 0)
        return;
    for (int level = 0; level <= kHighestLevel; ++level) {
        if (!engine::Input::GetKeyDown(kLevelKeys[static_cast<std::size_t>(level)]))
            continue;
        // Set at once, without gliding: with baseSpeed 2, key 3 gives 2 × 3.5 = 7. The speed then
        // holds until another level key is pressed.
        moveSpeed = baseSpeed * kKeyFactors[static_cast<std::size_t>(level)];
        speedLevel = level;
        curAnimation = level;
        return;
    }
}

void WaypointBoat::RotateTo() {
    gamekit::PathSteering::TurnTowards(transform(), curNode.get(), rotateSpeed);
}

void WaypointBoat::Move() {
    // The step follows the boat's heading and not the line to the node, so RotateTo alone bends
    // the course.
    const engine::Vector3 step = transform().forward() * (moveSpeed * engine::Time::deltaTime());
    if (table_.movement == WaypointBoatTable::Movement::Free) {
        transform().SetPosition(transform().position() + step);
    } else if (controller) {
        controller->Move(step);
    }
}

void WaypointBoat::CalculateTotalDis() {
    const int nodes = path ? path->childCount() : 0;
    for (int i = 0; i + 1 < nodes; ++i) {
        const engine::Transform* from = Node(i);
        const engine::Transform* to = Node(i + 1);
        // A missing node adds 0 instead of being skipped, so entry i stays the gap between nodes i
        // and i + 1. The way from the last node back to the first is not included.
        pointDis.push_back(from && to ? engine::Vector3::Distance(from->position(), to->position()) : 0.f);
    }
}

// How far the boat has come along its course: the gaps of the nodes passed before the last one,
// and the way from that last node on. Not clamped: drifting back from it counts as well.
void WaypointBoat::CalculateCurDis() {
    // Before the first node is passed there is nothing to measure from, so no progress is written.
    if (index == 0)
        return;
    const engine::Transform* passed = Node(index - 1);
    if (!passed)
        return;
    float progress = engine::Vector3::Distance(passed->position(), transform().position());
    // With index 3 the last node passed is 2, so the first two gaps count: gaps of 10 and 12 and a
    // boat 4 from node 2 give 26. The limit to the list's size keeps the sum from reading past its
    // end.
    const std::size_t gaps = std::min(static_cast<std::size_t>(std::max(index - 1, 0)), pointDis.size());
    progress =
        std::accumulate(pointDis.begin(), pointDis.begin() + static_cast<std::ptrdiff_t>(gaps), progress);
    WriteProgress(progress);
}

// The two ranges do not overlap, so at most one wake shows: the slow one for levels 1 to 3, the
// fast one above, none at 0.
void WaypointBoat::WaterEffects() {
    Show(txLangHuaMan, speedLevel >= 1 && speedLevel <= kHighestSlowWake);
    Show(txLangHuaKuai, speedLevel > kHighestSlowWake);
}

void WaypointBoat::SetAnimation() {
    if (!playerBody)
        return;
    if (curAnimation < 1 || curAnimation > kHighestLevel) {
        if (table_.fadesEveryFrame || !playerBody->IsPlaying(table_.stand))
            PlayAnimation(table_.stand);
        return;
    }
    // Two levels share a clip: 1 and 2 give entry 0, 3 and 4 entry 1, 5 and 6 entry 2.
    const WaypointBoatTable::StrokeClip& clip =
        table_.strokes[static_cast<std::size_t>((curAnimation - 1) / 2)];
    // Unless the table asks for a fade every frame, a clip that is already playing is left alone,
    // and its speed is not set again.
    if (table_.fadesEveryFrame || !playerBody->IsPlaying(clip.name))
        PlayAnimation(clip.name, clip.speed);
}

void WaypointBoat::PlayAnimation(const std::string& name) {
    if (playerBody)
        playerBody->CrossFade(name);
}

void WaypointBoat::PlayAnimation(const std::string& name, float speed) {
    if (!playerBody)
        return;
    // The speed is set before the fade, so the clip comes in at its new pace. A clip without a
    // state skips this step only.
    if (engine::AnimationState* state = (*playerBody)[name])
        state->SetSpeed(speed);
    playerBody->CrossFade(name);
}

void WaypointBoat::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(nodeTag))
        NextNode();
    // The finish depends on its own tag and not on the node count, so passing the last node does
    // not end the course.
    if (other.CompareTag(kEndPointTag))
        Finish();
}

// Any node zone counts as the next one, whichever node it belongs to. On a loop of 16, entering a
// zone at index 15 leads back to 0. On a course of 5, entering one at index 4 leaves the index at
// 4 with no node to steer for, so progress is still measured from node 3.
void WaypointBoat::NextNode() {
    const int nodes = path ? path->childCount() : 0;
    ++index;
    if (index < nodes) {
        curNode = Node(index);
        return;
    }
    if (table_.loopsPath) {
        index = 0;
        curNode = Node(0);
        return;
    }
    // Past the last node of a course: the boat keeps its heading.
    index = std::max(nodes - 1, 0);
    curNode = nullptr;
}

}  // namespace solo
