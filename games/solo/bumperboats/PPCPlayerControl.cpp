/*
 * Splits steering into two halves: Update reads the keys once a frame into `rotateDir`, and the
 * physics steps use it in PlayerRotate. PlayerMove takes the machine's speed directly. OnRam and
 * OnRammed keep the combo in PPCGlobal.
 */
#include "games/solo/bumperboats/PPCPlayerControl.h"

#include "device/KelvoGlobal.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "games/solo/bumperboats/PPCEffectControl.h"
#include "games/solo/bumperboats/PPCGlobal.h"
#include "games/solo/bumperboats/PPCSoundControl.h"

namespace bumperboats {

void PPCPlayerControl::Update() {
    if (!PPCGlobal::gameStart)
        return;
    if (KelvoGlobal::playerLTKey)
        rotateDir = -1;
    else if (KelvoGlobal::playerRTKey)
        rotateDir = 1;
    else
        rotateDir = 0;
}

void PPCPlayerControl::PlayerRotate() {
    // Turning about the world's up axis changes the heading even when the boat is tilted. At 30
    // degrees a second, a step of 0.02 s turns it 0.6 degrees.
    if (rotateDir != 0)
        transform().Rotate(engine::Vector3::up(),
                           rotateSpeed * static_cast<float>(rotateDir) * engine::Time::deltaTime(),
                           engine::Space::World);
}

void PPCPlayerControl::PlayerMove() {
    moveSpeed = baseSpeed * KelvoGlobal::playerDeviceSpeed;
    // Scaling the impulse by the step's time keeps the push per second independent of the step
    // length.
    if (body)
        body->AddForce(transform().forward() * (moveSpeed * engine::Time::deltaTime()),
                       engine::ForceMode::Impulse);
}

void PPCPlayerControl::OnRam() {
    // Rams one to four bring the count to 4 and return. The fifth makes it 5, gives the reward and
    // restarts from 0, so the sixth counts as one.
    if (++PPCGlobal::combo <= kComboLength)
        return;
    PPCGlobal::combo = 0;
    if (PPCSoundControl* sound = PPCSoundControl::Instance.get())
        sound->PlayContinueHit();
    if (PPCEffectControl* effects = PPCEffectControl::Instance.get())
        effects->CreateGreatEffect();
}

void PPCPlayerControl::OnRammed() {
    PPCGlobal::combo = 0;
}

}  // namespace bumperboats
