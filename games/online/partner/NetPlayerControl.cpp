/*
 * Moves and animates a remote avatar from pushed values. UpdatePosition only gives the glide a new
 * target, and Update steps the glide and moves the object. UpdateRotation instead turns the object
 * directly, one part of the way per call, so it takes repeated calls to reach the target.
 * UpdateAnimation stores the id that ShowEffects reads every frame and plays its clip on the body
 * InitPlayer chose.
 */
#include "games/online/partner/NetPlayerControl.h"

#include <optional>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/TextMesh.h"

namespace partner {

void NetPlayerControl::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("Quit", &NetPlayerControl::Quit);
}

void NetPlayerControl::Start() {
    if (engine::Transform* child = transform().Find("name"))
        nameText = &child->gameObject();
    glide_.timeLength = timeLength;
    glide_.Begin(transform().position());
}

void NetPlayerControl::InitPlayer(const std::string& name, int gender) {
    username = name;
    // The tag is looked up here as well, so the name can be set before Start has run.
    if (!nameText)
        if (engine::Transform* child = transform().Find("name"))
            nameText = &child->gameObject();
    if (nameText)
        if (auto* text = nameText->GetComponent<engine::TextMesh>())
            text->SetText(name);
    // Gender 2 shows the second body, every other value the first. If that slot is empty,
    // myAnimation becomes null and SetAnimation does nothing.
    const std::size_t shown = gender == 2 ? 1 : 0;
    for (std::size_t i = 0; i < modelObjs.size(); ++i)
        if (modelObjs[i])
            modelObjs[i]->SetActive(i == shown);
    myAnimation = modelObjs[shown] ? modelObjs[shown]->GetComponent<engine::Animation>() : nullptr;
}

void NetPlayerControl::UpdatePosition(const engine::Vector3& pos) {
    glide_.UpdatePosition(transform().position(), pos);
}

void NetPlayerControl::UpdateRotation(const engine::Quaternion& rot) {
    // With damping 10 and a frame of 0.02 s, one call covers 0.2 of the remaining turn.
    transform().SetRotation(
        engine::Quaternion::Slerp(transform().rotation(), rot, engine::Time::deltaTime() * damping));
}

void NetPlayerControl::UpdateAnimation(int animation) {
    animationID = animation;
    std::optional<Clip> clip;
    switch (playerType) {
        case PlayerType::Bike:
            clip = RemoteCyclistClip(animation);
            break;
        case PlayerType::Boat:
            clip = BoatClip(animation);
            break;
        case PlayerType::Run:
            clip = RunnerClip(animation);
            break;
        case PlayerType::Ring:
            clip = RingClip(animation);
            break;
    }
    // Ring figures never get here, as RingClip always returns a clip; the other types fall back to
    // standing at normal speed.
    if (!clip) {
        engine::Log::Info("partner", "Unknown animation:" + std::to_string(animation));
        clip = Clip{"stand", 1};
    }
    SetAnimation(clip->name, clip->speed, animation);
}

void NetPlayerControl::SetAnimation(const std::string& anim, float speed, int /*lastanimation*/) {
    if (!myAnimation)
        return;
    myAnimation->CrossFade(anim);
    if (engine::AnimationState* state = (*myAnimation)[anim])
        state->SetSpeed(speed);
}

void NetPlayerControl::Quit() {
    engine::Log::Info("partner", "Quit");
}

void NetPlayerControl::Update() {
    if (const std::optional<engine::Vector3> glided = glide_.Step(engine::Time::deltaTime()))
        transform().SetPosition(*glided);
    ShowEffects();
}

void NetPlayerControl::ShowEffects() {
    if (playerType != PlayerType::Bike && playerType != PlayerType::Boat)
        return;
    // Integer division groups the ids by three: 1 to 3 give 0, 4 to 6 give 1, 7 to 9 give 2. For
    // id 5, (5 - 1) / 3 is 1, the middle effect. The -1 for all other ids matches no slot, so all
    // three effects go off.
    const int band = animationID >= 1 && animationID <= 9 ? (animationID - 1) / 3 : -1;
    for (int i = 0; i < 3; ++i)
        if (texiaos[static_cast<std::size_t>(i)])
            texiaos[static_cast<std::size_t>(i)]->SetActive(i == band);
    if (playerType == PlayerType::Bike && texiaos[3])
        texiaos[3]->SetActive(animationID == 10);
}

}  // namespace partner
