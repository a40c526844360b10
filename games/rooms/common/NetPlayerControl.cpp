/*
 * Smooths another member's boat between reports. Start sets the boat up and begins the glide at
 * its current place; UpdatePosition gives the glide a new goal, and FixedUpdate carries the boat
 * there step by step.
 */
#include "games/rooms/common/NetPlayerControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace rooms {

void NetPlayerControl::Start() {
    InitPlayer();
    glide.Begin(transform().position());
}

void NetPlayerControl::FixedUpdate() {
    // An empty result leaves the position untouched.
    if (const auto at = glide.Step(engine::Time::deltaTime()))
        transform().SetPosition(*at);
}

void NetPlayerControl::SetPlayerName(const std::string& name) {
    ShowName(name);
}

void NetPlayerControl::UpdatePosition(const engine::Vector3& pos) {
    glide.UpdatePosition(transform().position(), pos);
}

void NetPlayerControl::UpdateRotation(const engine::Quaternion& rot) {
    // With damping 10 and a step of 0.02 s, one call covers 0.2 of the remaining turn.
    transform().SetRotation(
        engine::Quaternion::Slerp(transform().rotation(), rot, damping * engine::Time::deltaTime()));
}

}  // namespace rooms
