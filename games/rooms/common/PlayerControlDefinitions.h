/*
 * Drives the player's own boat frame by frame. While the family's gameStart is set, Update takes
 * the speed first, then moves the boat, turns it towards curNode and counts the distance; the
 * animation is updated whether or not the race runs. OnTriggerEnter works beside this loop: it
 * advances index and curNode, and the next RotateTo steers by the new node.
 */
#pragma once
// The members of PlayerControl; only the family's source that instantiates it includes this.

#include "app/state/AppGlobal.h"
#include "device/KelvoGlobal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "games/common/CommonGlobal.h"
#include "games/common/PathSteering.h"
#include "games/rooms/common/PlayerControl.h"

namespace rooms {

template <class Family>
void PlayerControl<Family>::InitPlayer() {
    BGDRBoatPlayer::InitPlayer();
    currentTime = 0;
    lastTime = 0;
    ShowName(AppGlobal::username);
    // index and curNode describe the same node and must change together, here and in
    // OnTriggerEnter.
    index = 0;
    curNode = Node(0);
}

template <class Family>
void PlayerControl<Family>::Update() {
    GameOverState();
    if (Family::Global::gameStart) {
        ControlMethod();
        GameOverState();
        UpdatePosition();
        RotateTo();
        CalculateDistance();
    }
    UpdateAnimation();
}

template <class Family>
void PlayerControl<Family>::ControlMethod() {
    // With a machine connected, CalculateSpeed runs before playerSpeed is read, and the number
    // keys are ignored.
    if (KelvoGlobal::connect) {
        gamekit::CommonGlobal::CalculateSpeed();
        SetSpeed(static_cast<float>(KelvoGlobal::playerSpeed));
        return;
    }
    // GetKeyDown reports only the frame of the press, so playerSpeed keeps the level until another
    // key is pressed. If two keys go down in one frame, the higher level wins. The sum relies on
    // consecutive key codes: level 3 is Alpha0 + 3.
    for (int level = 0; level <= kTopStroke; ++level)
        if (engine::Input::GetKeyDown(
                static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + level)))
            KelvoGlobal::playerSpeed = level;
    KelvoGlobal::playerDeviceSpeed = static_cast<float>(KelvoGlobal::playerSpeed);
    SetSpeed(KelvoGlobal::playerDeviceSpeed);
}

template <class Family>
void PlayerControl<Family>::RotateTo() {
    gamekit::PathSteering::TurnTowards(transform(), curNode.get(), rotateSpeed.y);
}

template <class Family>
void PlayerControl<Family>::CalculateCalorie() {
    constexpr float kInterval = 0.5f;
    constexpr float kCaloriesPerSpeed = 0.6142f * 0.01f;
    currentTime += engine::Time::deltaTime();
    if (currentTime - lastTime < kInterval)
        return;
    lastTime = currentTime;
    KelvoGlobal::playerStatistics.Calories += kCaloriesPerSpeed * KelvoGlobal::playerDeviceSpeed;
}

template <class Family>
void PlayerControl<Family>::OnTriggerEnter(engine::Collider& other) {
    // Colliders without the node tag leave the course position as it is, as does a boat without a
    // path.
    if (!path || !other.CompareTag(nodeTag))
        return;
    // The course is a loop: with 24 nodes, the gate after index 23 gives 24, which wraps to 0.
    if (++index >= path->childCount())
        index = 0;
    curNode = Node(index);
}

template <class Family>
engine::Transform* PlayerControl<Family>::Node(int number) const {
    return gamekit::PathSteering::Node(path.get(), pathName, number);
}

}  // namespace rooms
