/*
 * Plays the demo clip that animationID selects, asking for it again every frame. Whoever steers
 * the demo only sets the number; Update passes it to SetAnimation, which picks clip and speed.
 * Without an animation the play methods do nothing.
 */
#include "training/course/BCPlayerControl.h"

namespace course {

void BCPlayerControl::OnEnable() {
    // Each showing starts from idle, whatever step the demo had reached when it was hidden.
    animationID = 0;
    moveTime = 0;
}

void BCPlayerControl::Update() {
    SetAnimation();
}

void BCPlayerControl::SetAnimation() {
    switch (animationID) {
        case 1:
            PlayAnimation("Move_Leg", 0.07f);
            break;
        case 2:
            PlayAnimation("Move_Leg_End");
            break;
        case 3:
            PlayAnimation("Move_Hand", 0.15f);
            break;
        case 4:
            PlayAnimation("Move_Hand_End");
            break;
        case 5:
            PlayAnimation("Move_Back", 0.25f);
            break;
        case 6:
            PlayAnimation("Move", 1.2f);
            break;
        // Covers 0 and any number without a step of its own.
        default:
            PlayAnimation("Idle");
            break;
    }
}

void BCPlayerControl::PlayAnimation(const std::string& animationName) {
    if (myAnimation)
        myAnimation->CrossFade(animationName);
}

void BCPlayerControl::PlayAnimation(const std::string& animationName, float speed) {
    if (!myAnimation)
        return;
    // Set before playing, so the clip runs at its own speed from the first frame.
    if (engine::AnimationState* state = (*myAnimation)[animationName])
        state->SetSpeed(speed);
    myAnimation->Play(animationName);
}

void BCPlayerControl::BackPlayAnimation(const std::string& animationName, float speed) {
    if (!myAnimation)
        return;
    if (engine::AnimationState* state = (*myAnimation)[animationName]) {
        // A negative speed needs the clip to begin at its end; from time 0 there would be nothing
        // to play back.
        state->SetTime(state->length());
        state->SetSpeed(speed);
    }
    myAnimation->Play(animationName);
}

}  // namespace course
