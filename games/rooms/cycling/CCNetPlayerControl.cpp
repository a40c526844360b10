/*
 * Turns the reported state of a remote rider into movement and animation. Positions only set a
 * goal for the glide, which FixedUpdate then follows, while rotation and animation are applied
 * directly in the call that brings them.
 */
#include "games/rooms/cycling/CCNetPlayerControl.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace cyclingrooms {

CCBikeClip CCBikeClip::Of(int id) {
    switch (id) {
        case 1:
        case 2:
        case 3:
            return {"move", kMoveSpeed};
        case 4:
        case 5:
        case 6:
            return {"fast_move", kMoveSpeed};
        case 7:
            return {"move_left", 1};
        case 8:
            return {"move_right", 1};
        case 9:
            return {"fast_move_left", 1.8f};
        case 10:
            return {"fast_move_right", 1.8f};
        case 11:
            return {"fast_move_left", 1};
        case 12:
            return {"fast_move_right", 1};
        case 13:
            return {"huishou", 1};
        case 14:
            return {"cry", 1};
        default:
            return {"stand", 1};
    }
}

float CCBikeClip::MoveSpeed(int id) {
    // Ids 1 to 3 give 0.4, 0.8 and 1.2; ids 4 to 6 give 1.2, 1.8 and 2.4, so the speed does not
    // jump between the two clips.
    return id > 3 ? static_cast<float>(id - 4) * 0.6f + 1.2f : static_cast<float>(id) * 0.4f;
}

void CCNetPlayerControl::Start() {
    glide.Begin(transform().position());
}

void CCNetPlayerControl::FixedUpdate() {
    // Without a value from the glide the figure stays where it is.
    if (const auto at = glide.Step(engine::Time::deltaTime()))
        transform().SetPosition(*at);
}

void CCNetPlayerControl::SetUsername(const std::string& name) {
    if (!username.empty())
        return;
    username = name;
    if (nameText)
        nameText->SetText(name);
}

void CCNetPlayerControl::UpdatePosition(const engine::Vector3& position) {
    glide.UpdatePosition(transform().position(), position);
}

void CCNetPlayerControl::UpdateRotation(const engine::Quaternion& rotation) {
    // Each call turns by a share of the remaining angle: 0.02 s * 10 = 0.2, a fifth.
    transform().SetRotation(
        engine::Quaternion::Slerp(transform().rotation(), rotation, engine::Time::deltaTime() * damping));
}

void CCNetPlayerControl::UpdateAnimation(int id) {
    // Must be stored first, since BikeAnimation takes the move speed from animationID and not from
    // its argument.
    animationID = id;
    BikeAnimation(id);
}

void CCNetPlayerControl::BikeAnimation(int id) {
    animationSpeed = CCBikeClip::MoveSpeed(animationID);
    const CCBikeClip clip = CCBikeClip::Of(id);
    if (!myAnimation)
        return;
    myAnimation->CrossFade(clip.name);
    // A negative clip speed is the kMoveSpeed mark: id 5 plays "fast_move" at 1.8, while id 7
    // keeps its fixed 1.
    if (engine::AnimationState* state = (*myAnimation)[clip.name])
        state->SetSpeed(clip.speed < 0 ? animationSpeed : clip.speed);
}

}  // namespace cyclingrooms
