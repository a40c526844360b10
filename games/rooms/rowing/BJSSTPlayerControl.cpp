/*
 * Turns the machine's or the keyboard's input into the motion of the user's boat. Each racing step
 * sets the speed, moves, then reads the steering and turns the boat, and checks for the end last.
 * `rotate` carries the steering choice from SetRotate to RotateStatus, and `lines`, raised by the
 * end line's trigger, tells SetOver when to finish.
 */
#include "games/rooms/rowing/BJSSTPlayerControl.h"

#include <array>

#include "app/state/AppGlobal.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "games/common/CommonGlobal.h"
#include "games/rooms/rowing/BJSSTGlobal.h"

namespace rowingrooms {
namespace {

using gamekit::CommonGlobal;

// A key's position in this array is the level it selects, so the order matters.
constexpr std::array<engine::KeyCode, 7> kSpeedKeys{
    engine::KeyCode::Alpha0, engine::KeyCode::Alpha1, engine::KeyCode::Alpha2, engine::KeyCode::Alpha3,
    engine::KeyCode::Alpha4, engine::KeyCode::Alpha5, engine::KeyCode::Alpha6};

}  // namespace

void BJSSTPlayerControl::RegisterMethods(engine::MethodTable& table) {
    BJSSTBoat::RegisterMethods(table);
    table.Add("Init", &BJSSTPlayerControl::Init);
    table.Add("Control", &BJSSTPlayerControl::Control);
    table.Add("SetSpeed", &BJSSTPlayerControl::SetSpeed);
    table.Add("SetRotate", &BJSSTPlayerControl::SetRotate);
    table.Add("RotateStatus", &BJSSTPlayerControl::RotateStatus);
    table.Add("SetOver", &BJSSTPlayerControl::SetOver);
    table.Add("SetSpeedLevel", &BJSSTPlayerControl::SetSpeedLevel);
}

void BJSSTPlayerControl::Awake() {
    Init();
}

void BJSSTPlayerControl::Init() {
    // The computer boat makes the opposite test, so the two boats never show the same rower.
    InitBoat(AppGlobal::gender == "2");
    BJSSTGlobal::distance[0] = 0;
}

void BJSSTPlayerControl::RacingSteps() {
    Control();
    Move();
    WaterEffects();
    SetRotate();
    RotateStatus();
    CreateTXHit();
    SetOver();
}

void BJSSTPlayerControl::Control() {
    CommonGlobal::CalculateSpeed();
    SetSpeed();
}

void BJSSTPlayerControl::SetSpeed() {
    if (CommonGlobal::keyControl) {
        SetKeySpeed();
        return;
    }
    const float deviceSpeed = KelvoGlobal::playerDeviceSpeed;
    // The speed drops straight to 0 here instead of easing down.
    if (deviceSpeed <= CommonGlobal::minSpeed) {
        moveSpeed = 0;
        return;
    }
    const float target = baseSpeed * deviceSpeed * kMachineSpeedFactor;
    // A machine speed of 4 gives a target of 6 × `baseSpeed`; a 0.02 s frame closes 2% of the
    // remaining gap.
    moveSpeed = engine::Mathf::Lerp(moveSpeed, target, engine::Time::deltaTime());
}

void BJSSTPlayerControl::SetKeySpeed() {
    if (playerId != 0)
        return;
    // The speed is written only in the frame of a press, so it holds between presses. If two keys
    // go down in one frame, the higher one wins.
    for (std::size_t key = 0; key < kSpeedKeys.size(); ++key)
        if (engine::Input::GetKeyDown(kSpeedKeys[key]))
            moveSpeed = baseSpeed * LevelFactor(static_cast<int>(key));
}

void BJSSTPlayerControl::SetSpeedLevel() {
    moveSpeed = baseSpeed * LevelFactor(KelvoGlobal::playerSpeed);
}

void BJSSTPlayerControl::SetRotate() {
    if (engine::Input::GetKey(engine::KeyCode::A) || KelvoGlobal::playerLTKey) {
        // 1 is left, 2 right and 0 straight on; RotateStatus reads the same codes.
        rotate = curAnimation = 1;
        Lean(kLean);
    } else if (engine::Input::GetKey(engine::KeyCode::D) || KelvoGlobal::playerRTKey) {
        rotate = curAnimation = 2;
        Lean(-kLean);
    } else {
        rotate = curAnimation = 0;
        Lean(0);
    }
}

void BJSSTPlayerControl::Lean(float roll) {
    if (playerBody)
        playerBody->transform().SetLocalEulerAngles(engine::Vector3(kRowerPitch, 0, roll));
}

void BJSSTPlayerControl::RotateStatus() {
    const float turn = rotate == 1 ? -rotateSpeed : (rotate == 2 ? rotateSpeed : 0.f);
    SetRotateSpeed(0, turn, 0);
}

void BJSSTPlayerControl::SetRotateSpeed(float speedX, float speedY, float speedZ) {
    const float dt = engine::Time::deltaTime();
    transform().Rotate(engine::Vector3(speedX * dt, speedY * dt, speedZ * dt));
    const engine::Vector3 angles = transform().eulerAngles();
    // Pitch and heading are kept and only the roll is forced to 0, so no tilt can build up over
    // the frames.
    transform().SetEulerAngles(engine::Vector3(angles.x, angles.y, 0));
}

void BJSSTPlayerControl::SetOver() {
    if (lines <= 1)
        return;
    // Both flags are shared with the race's other components; the speed effect, for one, stops on
    // either.
    CommonGlobal::start = false;
    CommonGlobal::over = true;
}

}  // namespace rowingrooms
