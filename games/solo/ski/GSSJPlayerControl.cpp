/*
 * Turns running time into a speed level, the level into forward movement, and keys or pedals into
 * a yaw, once per frame. `curAnimation` links the steps: the level sets it first, steering is
 * given it next, and the clip step plays what it holds at the end. The skier moves before it
 * turns, so a new yaw shapes the next frame's movement. Apart from this, trigger contacts advance
 * the current node along one of three lanes, which the optional lane methods use.
 */
#include "games/solo/ski/GSSJPlayerControl.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "device/KelvoGlobal.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "games/common/CommonGlobal.h"
#include "games/solo/ski/GSSJGlobal.h"
#include "games/solo/ski/KeySteering.h"
#include "games/solo/ski/SpeedFactor.h"

namespace ski {
namespace {

using gamekit::CommonGlobal;

// Also divides the clip codes: up to 6 they are speed levels or idle, above it steering clips and
// the roll.
constexpr int kTopLevel = 6;
constexpr float kSecondsPerLevel = 2;

struct ClipChoice {
    const char* name;
    std::optional<float> speed;  // none: the clip's own speed
};

// Levels 1 to 6 share one clip and differ only in its rate, so a level change needs no crossfade.
// Code 0 and unknown codes give the idle clip.
ClipChoice ClipOf(int code) {
    switch (code) {
        case 1:
            return {"move_fast", 0.8f};
        case 2:
            return {"move_fast", 0.85f};
        case 3:
            return {"move_fast", 0.9f};
        case 4:
            return {"move_fast", 0.95f};
        case 5:
            return {"move_fast", 1.f};
        case 6:
            return {"move_fast", 1.1f};
        case 7:
            return {"move_fast_left", 1.f};
        case 8:
            return {"move_fast_right", 1.f};
        case 9:
            return {"c_to_l", 0.35f};
        case 10:
            return {"left", std::nullopt};
        case 11:
            return {"c_to_r", 0.35f};
        case 12:
            return {"right", std::nullopt};
        case 13:
            return {"move_fast_roll2", std::nullopt};
        default:
            return {"idle", std::nullopt};
    }
}

// The ski machine's pedals: the left one arrives as the machine's right-bottom key, the right one
// as its right-top key.
bool LeftPedal() {
    return KelvoGlobal::playerRBKey;
}
bool RightPedal() {
    return KelvoGlobal::playerRTKey;
}

}  // namespace

void GSSJPlayerControl::Awake() {
    // The slalom runs by the clock, so it counts as connected without a machine; with the device
    // plug-in every machine read replaces this with the machine's real state.
    KelvoGlobal::connect = true;
    Init();
}

void GSSJPlayerControl::Init() {
    // A controller that is already assigned is kept; otherwise the one on this object is used.
    if (!cc)
        cc = GetComponent<engine::CharacterController>();
    rollTime = 0;
    index = 0;
    pathIndex = 1;
    curNode = LaneNode(0);
}

// Finds a node by its name: with `pathName` "Node", node 3 is the child "Node (3)". Returns null
// if the lane is unset or has no such child. `pathIndex` must already be 0 to 2.
engine::GameObject* GSSJPlayerControl::LaneNode(int node) const {
    const engine::Ref<engine::GameObject>& lane = path[static_cast<std::size_t>(pathIndex)];
    if (!lane)
        return nullptr;
    engine::Transform* found = lane->transform().Find(pathName + " (" + std::to_string(node) + ")");
    return found ? &found->gameObject() : nullptr;
}

void GSSJPlayerControl::Update() {
    if (CommonGlobal::pause)
        return;
    if (CommonGlobal::start && !CommonGlobal::over) {
        SetSpeedLevel();
        SetSpeed();
        Move();
        SetRotate();
        RotateStatus();
        SetHit();
    }
    // If both flags are set, or neither is, no block runs and just the clip and camera steps go
    // on.
    if (CommonGlobal::over && !CommonGlobal::start) {
        moveSpeed = 0;
        // Init sets this clock to 0, so the roll plays once and idle follows for good.
        rollTime += engine::Time::deltaTime();
        curAnimation = rollTime < kRollSeconds ? Roll : Idle;
    }
    SetAnimation();
    SetCameraAngle();
}

int GSSJPlayerControl::LevelOf(float seconds) {
    if (seconds <= 0)
        return 0;
    // Rounds up, so a level begins as soon as the one before is used up: 0.1 s and 2 s give 1, 2.1
    // s gives 2, and from just past 10 s on it stays at 6.
    return std::min(kTopLevel, static_cast<int>(std::ceil(seconds / kSecondsPerLevel)));
}

void GSSJPlayerControl::SetSpeedLevel() {
    const float dt = engine::Time::deltaTime();
    speedTime += dt;
    const int level = LevelOf(speedTime);
    KelvoGlobal::playerSpeed = level;
    curAnimation = level;
    GSSJGlobal::speed = static_cast<float>(level) * 3;
    // Dividing by 3.6 turns km/h into metres per second: level 6 shows 18 and adds 5 m a second.
    // The scene speed `moveSpeed` plays no part.
    GSSJGlobal::distance += GSSJGlobal::speed * dt / 3.6f;
}

// With digit keys, a press counts in its own frame only; when none is pressed (-1), `moveSpeed`
// keeps its value, so one press is enough to keep running.
void GSSJPlayerControl::SetSpeed() {
    if (KelvoGlobal::connect) {
        const int level = KelvoGlobal::playerSpeed;
        if (level >= 1 && level <= kTopLevel) {
            RunAt(level);
            curAnimation = level;
        } else {
            Stand();
        }
    } else if (const int digit = PressedDigit(); digit == 0) {
        Stand();
    } else if (digit > 0) {
        RunAt(digit);
    }
    // Standing does not overwrite this, so it holds the last speed above a standstill.
    if (moveSpeed != 0)
        lastSpeed = moveSpeed;
}

void GSSJPlayerControl::RunAt(int level) {
    moveSpeed = baseSpeed * SpeedFactor(speedTimes, level, warnedLevel_);
    speedLevel = level;
}

void GSSJPlayerControl::Stand() {
    moveSpeed = 0;
    curAnimation = Idle;
    speedLevel = 0;
}

int GSSJPlayerControl::PressedDigit() {
    // The front end maps the keypad's digits onto the main row's.
    for (int digit = 0; digit <= kTopLevel; ++digit)
        if (engine::Input::GetKeyDown(
                static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + digit)))
            return digit;
    return -1;
}

void GSSJPlayerControl::Move() {
    if (!cc)
        return;
    // Gravity goes per frame, not per second: enough to hold the skier on the slope.
    cc->Move(transform().forward() * moveSpeed * engine::Time::deltaTime() + engine::Vector3(0, -gravity, 0));
}

float GSSJPlayerControl::Yaw() const {
    return KeySteering::Yaw(transform());
}

void GSSJPlayerControl::SetYaw(float degrees) {
    KeySteering::SetYaw(transform(), degrees);
}

// Has to follow SetSpeed, which would otherwise overwrite a steering clip with the level's. Key
// and pedal count alike for each side.
void GSSJPlayerControl::SetRotate() {
    KeySteering::Steer(transform(), engine::Input::GetKey(engine::KeyCode::A) || LeftPedal(),
                       engine::Input::GetKey(engine::KeyCode::D) || RightPedal(), rotate, curAnimation,
                       lastAnimation);
}

void GSSJPlayerControl::RotateStatus() {
    // The warning repeats each frame for as long as `rotate` holds a code that Turn rejects.
    if (!KeySteering::Turn(transform(), rotate, rotateSpeed, engine::Time::deltaTime()))
        engine::Log::Warning("ski", "Unknow GetRotate:" + std::to_string(rotate));
}

// `isHit` is a one-time request: it is cleared even when there is no effect object to show.
void GSSJPlayerControl::SetHit() {
    if (!isHit)
        return;
    if (txHit)
        txHit->SetActive(true);
    isHit = false;
}

void GSSJPlayerControl::SetAnimation() {
    if (playerBody) {
        const ClipChoice clip = ClipOf(curAnimation);
        // Fading only when the clip is not yet playing keeps the fade from starting again every
        // frame.
        if (!playerBody->IsPlaying(clip.name))
            playerBody->CrossFade(clip.name);
        // Set every frame, because going from level 3 to 4 changes the rate from 0.9 to 0.95 on
        // the same clip. Clips without a rate are left alone.
        if (engine::AnimationState* state = (*playerBody)[clip.name]; state && clip.speed)
            state->SetSpeed(*clip.speed);
    }
    // Steering and roll clips are left out, so this still names the last speed or idle clip while
    // one of them plays.
    if (curAnimation <= kTopLevel)
        lastAnimation = curAnimation;
}

// Runs after the turn and takes the yaw out of the camera target and the model, so steering swings
// neither. The model keeps its tilt on the other two axes.
void GSSJPlayerControl::SetCameraAngle() {
    if (cameraTarget)
        cameraTarget->SetRotation(engine::Quaternion::identity());
    if (playerBody) {
        engine::Transform& model = playerBody->transform();
        const engine::Vector3 angles = model.eulerAngles();
        model.SetEulerAngles(engine::Vector3(angles.x, 0, angles.z));
    }
}

void GSSJPlayerControl::OnTriggerEnter(engine::Collider& other) {
    // Only the current node counts, so touching another node, or one already passed, does not
    // advance the index.
    if (!other.CompareTag(nodeTag) || !curNode || &other.gameObject() != curNode.get())
        return;
    const engine::Ref<engine::GameObject>& lane = path[static_cast<std::size_t>(pathIndex)];
    const int nodes = lane ? lane->transform().childCount() : 0;
    // Wraps to the first node after the last: with 5 children, 4 is followed by 0. Every child is
    // counted, so each needs a numbered name for LaneNode to find it.
    index = index + 1 >= nodes ? 0 : index + 1;
    curNode = LaneNode(index);
}

void GSSJPlayerControl::SetMovePath(int step) {
    // A step past the outer lane stays on it: lane 2 with step 1 remains 2.
    pathIndex = std::clamp(pathIndex + step, 0, static_cast<int>(path.size()) - 1);
    curNode = LaneNode(index);
}

void GSSJPlayerControl::SetMove(int side) {
    // Only the sign matters, and 0 counts as right.
    curAnimation = side < 0 ? FastLeft : FastRight;
    rotate = side < 0 ? TurnLeft : TurnRight;
}

void GSSJPlayerControl::RotateTo() {
    if (!curNode)
        return;
    const engine::Vector3 to = curNode->transform().position() - transform().position();
    // A node straight above or below gives no direction, so the yaw stays as it is.
    if (to.x == 0 && to.z == 0)
        return;
    // With x first, the angle is 0 along +z and 90 along +x, which matches the yaw.
    const float target = std::atan2(to.x, to.z) * engine::Mathf::Rad2Deg;
    SetYaw(engine::Mathf::MoveTowardsAngle(Yaw(), target, rotateSpeed * engine::Time::deltaTime()));
}

// Leaves out SetSpeedLevel, so when connected it runs at the level already in KelvoGlobal.
void GSSJPlayerControl::Control() {
    SetSpeed();
    Move();
    SetRotate();
    RotateStatus();
}

void GSSJPlayerControl::Stop() {
    Stand();
    rotate = Straight;
}

void GSSJPlayerControl::SetRoll() {
    curAnimation = Roll;
}

}  // namespace ski
