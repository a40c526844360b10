/*
 * Chases the boat while the shared game flags say that the game is running. SetSpeed picks the
 * speed and the warning from the distance, then Move turns the shark and swims at that speed, so
 * the two must run in this order. moveSpeed lives on between frames and takes part in the next
 * choice at medium range.
 */
#include "games/solo/shark/BSSharkControl.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "games/common/CommonGlobal.h"
#include "games/solo/shark/BSBoatControl.h"

namespace shark {
namespace {

using gamekit::CommonGlobal;

}  // namespace

void BSSharkControl::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("SetSpeed", &BSSharkControl::SetSpeed);
    table.Add("Move", &BSSharkControl::Move);
    table.Add("ShowWaring", &BSSharkControl::ShowWaring);
    table.Add("HideWarning", &BSSharkControl::HideWarning);
}

void BSSharkControl::Update() {
    if (CommonGlobal::pause)
        return;
    if (CommonGlobal::start && !CommonGlobal::over) {
        safeTime += engine::Time::deltaTime();
        if (safeTime > kIdleSeconds) {
            SetSpeed();
            Move();
        }
    }
    // SetSpeed no longer runs once the game is over, so a warning still showing has to be taken
    // down here.
    if (CommonGlobal::over && !CommonGlobal::start)
        HideWarning();
}

// Without a target the infinite distance makes SetSpeed choose the far speed and hide the warning.
float BSSharkControl::PlaneDistance() const {
    if (!playerTarget)
        return engine::Mathf::Infinity;
    const engine::Vector3 from = transform().position();
    const engine::Vector3 to = playerTarget->position();
    return std::hypot(to.x - from.x, to.z - from.z);
}

float BSSharkControl::BoatSpeed() const {
    const engine::Transform* boat = playerTarget ? playerTarget->parent() : nullptr;
    const BSBoatControl* control = boat ? boat->GetComponent<BSBoatControl>() : nullptr;
    return control ? control->moveSpeed : 0.f;
}

void BSSharkControl::SetSpeed() {
    const float distance = PlaneDistance();
    if (distance > kFarDistance) {
        moveSpeed = kFarSpeed;
    } else if (distance > kNearDistance) {
        // Tests the shark's own last speed, not the boat's. Coming in at 6 it takes over the
        // boat's speed; if that is 3, the next frame finds 3 and sets 3.5. From then on it stays
        // at 3.5 until the distance exceeds 12 again.
        moveSpeed = moveSpeed > kCreepSpeed ? BoatSpeed() : kCreepSpeed;
    } else {
        moveSpeed = kCreepSpeed;
    }
    if (distance <= kWarningDistance)
        ShowWaring();
    else
        HideWarning();
}

void BSSharkControl::Move() {
    if (!playerTarget)
        return;
    transform().LookAt(*playerTarget);
    if (controller)
        controller->Move(transform().forward() * (moveSpeed * engine::Time::deltaTime()));
}

void BSSharkControl::ShowWaring() {
    // SetSpeed comes here each running frame within warning range, so the object is switched only
    // when its state changes.
    if (warning && !warning->activeSelf())
        warning->SetActive(true);
}

void BSSharkControl::HideWarning() {
    if (warning && warning->activeSelf())
        warning->SetActive(false);
}

}  // namespace shark
