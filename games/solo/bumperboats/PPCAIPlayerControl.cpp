/*
 * Steers a computer boat with a simple cycle: wait, pick a rival, charge until a contact clears
 * the target. The target reference is the whole state; while it is empty the boat neither turns
 * nor pushes, and only the wait runs.
 */
#include "games/solo/bumperboats/PPCAIPlayerControl.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "games/solo/bumperboats/PPCGlobal.h"

namespace bumperboats {

void PPCAIPlayerControl::RegisterMethods(engine::MethodTable& table) {
    PPCBasePlayer::RegisterMethods(table);
    table.Add("RandomTarget", &PPCAIPlayerControl::RandomTarget);
}

void PPCAIPlayerControl::FixedUpdate() {
    if (PPCGlobal::gameStart)
        RandomTarget();
    // The base step follows the pick, so a new target is chased in the same physics step.
    PPCBasePlayer::FixedUpdate();
}

void PPCAIPlayerControl::RandomTarget() {
    if (target)
        return;
    waitTime += engine::Time::deltaTime();
    if (waitTime < waitLength || targetPlayers.empty())
        return;
    waitTime = 0;
    // The integer range must exclude its upper end, or the index could pass the last rival.
    target = targetPlayers[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(targetPlayers.size())))];
    randomSpeed = engine::Random::Range(speedRange.x, speedRange.y);
}

void PPCAIPlayerControl::PlayerRotate() {
    if (!target)
        return;
    engine::Vector3 toward = target->position() - transform().position();
    toward.y = 0;
    // A rival at the same spot gives no direction to look in, so the heading is kept.
    if (toward.sqrMagnitude() == 0)
        return;
    transform().SetRotation(engine::Quaternion::Slerp(transform().rotation(),
                                                      engine::Quaternion::LookRotation(toward),
                                                      rotateSpeed * engine::Time::deltaTime()));
}

void PPCAIPlayerControl::PlayerMove() {
    if (!target)
        return;
    moveSpeed = baseSpeed * randomSpeed;
    if (body)
        body->AddForce(transform().forward() * (moveSpeed * engine::Time::deltaTime()),
                       engine::ForceMode::Impulse);
}

void PPCAIPlayerControl::ResetPosition(const engine::Vector3& downPosition) {
    target = nullptr;
    waitTime = 0;
    PPCBasePlayer::ResetPosition(downPosition);
}

void PPCAIPlayerControl::OnRam() {
    target = nullptr;
}

void PPCAIPlayerControl::OnRammed() {
    target = nullptr;
    // The wait counts as already served, so the next step picks a rival.
    waitTime = waitLength;
}

}  // namespace bumperboats
