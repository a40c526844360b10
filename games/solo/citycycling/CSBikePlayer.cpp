/*
 * Moves, tilts, times and animates a rider from the speed its subclass sets. currentSpeed, in
 * km/h, drives the race distance and the clip, while moveSpeed drives the character controller, so
 * the two can differ. Update runs the subclass's RideStep first, then the arrival state, then the
 * clip. Arrival is final until InitPlayer clears it.
 */
#include "games/solo/citycycling/CSBikePlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/LabelMarkup.h"
#include "games/solo/citycycling/CSGameControl.h"
#include "games/solo/citycycling/CSGameGlobal.h"

namespace citycycling {
namespace {

constexpr int kFastestClip = 6;

}  // namespace

void CSBikePlayer::InitPlayer() {
    myAnimation = GetComponentInChildren<engine::Animation>();
    if (!myAnimation)
        engine::Log::Error("citycycling", "Animation is null");
    cc = GetComponent<engine::CharacterController>();
    animationID = 0;
    collisionflags = engine::CollisionFlags::None;
    moveSpeed = 0;
    rotateDirection = 0;
    isCanControl = true;
    isTerminal = false;
    distance = 0;
}

void CSBikePlayer::Update() {
    if (CSGameGlobal::gameStart)
        RideStep();
    // Comes after RideStep, which may have set a new moveSpeed in this frame. With control off,
    // BikeAnimation keeps the id 0 set here and plays "stand".
    if (isTerminal) {
        moveSpeed = 0;
        rotateDirection = 0;
        isCanControl = false;
        animationID = 0;
    }
    BikeAnimation();
}

void CSBikePlayer::UpdatePosition() {
    if (!isCanControl || !cc)
        return;
    engine::Vector3 velocity = transform().forward() * moveSpeed;
    // The velocity is rebuilt each frame, so gravity acts as a constant downward speed and does
    // not build up.
    velocity.y -= gravity;
    acceleration = velocity;
    collisionflags = cc->Move(velocity * engine::Time::deltaTime());
}

void CSBikePlayer::UpdateRotation() {
    if (!isCanControl)
        return;
    // Equal sensors mean no pitch; the front wheel alone on the road gives -1, the back wheel
    // alone 1. At rotateSpeed.x 20 and a frame of 0.02 s that turns 0.4 degrees.
    const float slope = wheelFrontOnFloor == wheelBackOnFloor ? 0.f : wheelFrontOnFloor ? -1.f : 1.f;
    const float dt = engine::Time::deltaTime();
    transform().Rotate(engine::Vector3(rotateSpeed.x * slope * dt,
                                       rotateSpeed.y * static_cast<float>(rotateDirection) * dt, 0));
    engine::Vector3 angles = transform().localEulerAngles();
    // Clears the roll that combined pitch and yaw turns would leave, so the bike stays upright.
    angles.z = 0;
    transform().SetLocalEulerAngles(angles);
}

void CSBikePlayer::CalculateDistance() {
    // Dividing by 3.6 turns km/h into m/s: 18 km/h is 5 m/s, or 0.1 m in 0.02 s.
    distance += currentSpeed / 3.6f * engine::Time::deltaTime();
    if (const CSGameControl* control = CSGameControl::Instance.get())
        distance = std::min(distance, control->targetDistance);
}

void CSBikePlayer::ArriveTerminal() {
    const CSGameControl* control = CSGameControl::Instance.get();
    if (!control || isTerminal)
        return;
    // Written up to and including the arriving step, then frozen by isTerminal. Arrived riders all
    // have the clamped target distance, so this time decides their order in SetRank.
    sportstime = control->gameTime;
    if (distance >= control->targetDistance)
        isTerminal = true;
}

CSBikePlayer::Clip CSBikePlayer::ClipOfSpeed(float speedKmh) {
    // One id per 3 km/h, rounded up and capped: 7 km/h gives 3, 10 gives 4, and 20 gives 7, cut to
    // 6.
    const int id = std::min(static_cast<int>(std::ceil(speedKmh / 3)), kFastestClip);
    if (id <= 0)
        return {id, "stand", 1};
    if (id <= 3)
        return {id, "move", static_cast<float>(id) * 0.4f};
    // Ids 4, 5 and 6 play at 1.2, 1.8 and 2.4.
    return {id, "fast_move", static_cast<float>(id - 4) * 0.6f + 1.2f};
}

void CSBikePlayer::BikeAnimation() {
    if (isCanControl) {
        const Clip clip = ClipOfSpeed(currentSpeed);
        animationID = clip.id;
        animationSpeed = clip.speed;
    }
    if (animationID >= 1 && animationID <= 3)
        CrossFadeAnimation("move", animationSpeed);
    else if (animationID >= 4 && animationID <= kFastestClip)
        CrossFadeAnimation("fast_move", animationSpeed);
    else
        CrossFadeAnimation("stand", 1);
}

void CSBikePlayer::CrossFadeAnimation(const std::string& clip, float speed) {
    if (!myAnimation)
        return;
    engine::AnimationState* state = (*myAnimation)[clip];
    if (!state)
        return;
    if (state->speed() != speed)
        state->SetSpeed(speed);
    // This runs every frame, so a fade starts only when the clip is not playing yet.
    if (!myAnimation->IsPlaying(clip)) {
        myAnimation->SetClip(clip);
        myAnimation->CrossFade(clip);
    }
}

float CSBikePlayer::MoveSpeedOf(float speedKmh) const {
    const float speed = speedKmh * baseSpeed;
    // A maxSpeed of 0 means no limit. With baseSpeed 1 and maxSpeed 12, a speed of 15 gives 12.
    return maxSpeed != 0 && maxSpeed < speed ? maxSpeed : speed;
}

void CSBikePlayer::ShowName() const {
    if (nameText)
        nameText->SetText(engine::LabelMarkup::Escape(playername));
}

}  // namespace citycycling
