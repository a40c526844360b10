/*
 * Turns the device speed into a boat's forward motion and race distance, and a speed level or
 * given id into its stroke animation. SetSpeed stores the level and works out moveSpeed, which
 * UpdatePosition then spends through the character controller. While isCanControl is false the
 * boat does not move forward and its animation id is frozen. ArriveTerminal only raises a flag;
 * GameOverState has to run after it to stop the boat.
 */
#include "games/rooms/common/BGDRBoatPlayer.h"

#include <algorithm>
#include <cmath>

#include "device/KelvoGlobal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/LabelMarkup.h"
#include "games/common/CommonGlobal.h"

namespace rooms {
namespace {

struct StrokeClip {
    const char* name;
    float speed;
};

// The own boat's clip by its stroke id.
StrokeClip OwnStrokeClip(int id) {
    switch (id) {
        case 1:
            return {"double_slow", 1};
        case 2:
            return {"double_slow", 1.2f};
        case 3:
            return {"double_middle", 1};
        case 4:
            return {"double_middle", 1.2f};
        case 5:
            return {"double_fast", 1};
        case 6:
            return {"double_fast", 1.5f};
        default:
            return {BGDRBoatPlayer::kRestClip, BGDRBoatPlayer::kRestSpeed};
    }
}

}  // namespace

void BGDRBoatPlayer::Start() {
    InitPlayer();
}

// Resets the race state but leaves baseSpeed, maxSpeed, gravity and currentSpeed alone, so
// configured values survive a second call.
void BGDRBoatPlayer::InitPlayer() {
    animationID = 0;
    cc = GetComponent<engine::CharacterController>();
    collisionflags = engine::CollisionFlags::None;
    moveSpeed = 0;
    rotateDirection = 0;
    isCanControl = true;
    isTerminal = false;
    distance = 0;
}

void BGDRBoatPlayer::SetSpeed(float speedFactor) {
    currentSpeed = speedFactor;
    const float deviceSpeed = KelvoGlobal::playerDeviceSpeed;
    // With baseSpeed 1, a device speed of 3 that lies above the minimum gives 6; a maxSpeed of 5
    // then cuts it to 5.
    moveSpeed = deviceSpeed <= gamekit::CommonGlobal::minSpeed ? 0 : baseSpeed * deviceSpeed * 2;
    if (maxSpeed != 0 && moveSpeed > maxSpeed)
        moveSpeed = maxSpeed;
}

void BGDRBoatPlayer::UpdatePosition() {
    if (!isCanControl)
        return;
    // This holds a velocity in units per second, which the frame time below turns into a step.
    // Gravity is a constant sinking speed and does not build up over frames.
    acceleration = transform().forward() * moveSpeed - engine::Vector3(0, gravity, 0);
    if (cc && cc->enabled())
        collisionflags = cc->Move(acceleration * engine::Time::deltaTime());
}

void BGDRBoatPlayer::UpdateRotation() {
    transform().Rotate(engine::Vector3(
        0, static_cast<float>(rotateDirection) * rotateSpeed.y * engine::Time::deltaTime(), 0));
}

float BGDRBoatPlayer::StrokeSpeed(int id) {
    // Id 1 gives 0.5 and id 5 gives 1.3; id 6 reaches the ceiling of 1.5.
    return std::min(0.3f + 0.2f * static_cast<float>(id), 1.5f);
}

void BGDRBoatPlayer::UpdateAnimation() {
    if (isCanControl) {
        // Rounding up makes any level above 0 a stroke: 0.2 gives 1, 2.1 gives 3, and 7.5 is cut
        // from 8 to 6.
        animationID = std::min(static_cast<int>(std::ceil(currentSpeed)), kTopStroke);
        animationSpeed = StrokeSpeed(animationID);
    }
    const StrokeClip clip = OwnStrokeClip(animationID);
    CrossFadeAnimation(clip.name, clip.speed);
}

void BGDRBoatPlayer::UpdateAnimation(int animationid) {
    if (isCanControl) {
        animationID = std::min(animationid, kTopStroke);
        animationSpeed = StrokeSpeed(animationID);
    }
    // Tests the stored id, not the argument: without control the argument is ignored and the last
    // id keeps playing.
    if (animationID > 0)
        CrossFadeAnimation("double_fast", animationSpeed);
    else
        CrossFadeAnimation(kRestClip, kRestSpeed);
}

void BGDRBoatPlayer::PlayAnimation(const std::string& aniname, float speed) {
    if (!myAnimation)
        return;
    // The speed is set apart from the clip check below, so a new speed reaches a clip that is
    // already current without restarting it.
    if (engine::AnimationState* state = (*myAnimation)[aniname]; state && state->speed() != speed)
        state->SetSpeed(speed);
    if (myAnimation->clip() != aniname) {
        myAnimation->SetClip(aniname);
        myAnimation->Play(aniname);
    }
}

void BGDRBoatPlayer::CrossFadeAnimation(const std::string& aniname, float speed) {
    if (!myAnimation)
        return;
    if (engine::AnimationState* state = (*myAnimation)[aniname]; state && state->speed() != speed)
        state->SetSpeed(speed);
    // Unlike PlayAnimation, this asks whether the clip is running, not whether it is the current
    // one, so a clip that has stopped is started again.
    if (!myAnimation->IsPlaying(aniname)) {
        myAnimation->SetClip(aniname);
        myAnimation->CrossFade(aniname);
    }
}

void BGDRBoatPlayer::GameOverState() {
    if (!isTerminal)
        return;
    moveSpeed = 0;
    rotateDirection = 0;
    isCanControl = false;
    // Id 0 selects the rest clip in both UpdateAnimation overloads, and with control off neither
    // can replace it.
    animationID = 0;
}

// Uses the device speed itself, so baseSpeed, the doubling and the cap do not affect race metres:
// 4 m/s over 0.5 s adds 2.
void BGDRBoatPlayer::CalculateDistance() {
    distance += KelvoGlobal::playerDeviceSpeed * engine::Time::deltaTime();
}

void BGDRBoatPlayer::ArriveTerminal() {
    isTerminal = true;
}

void BGDRBoatPlayer::ShowName(const std::string& name) {
    playername = name;
    if (nameText)
        nameText->SetText(engine::LabelMarkup::Escape(name));
}

}  // namespace rooms
