/*
 * Moves a remote rider between server reports: UpdatePosition and UpdateRotation set new targets,
 * and Update approaches them frame by frame and then places the map marker to match. Start takes
 * the current pose as the first target, so the rider stays put until a report arrives.
 */
#include "games/online/scenic/SCNetPlayerControl.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/LabelMarkup.h"
#include "games/online/scenic/SCGameUIControl.h"

namespace scenic {

void SCNetPlayerControl::InitPlayer(const std::string& name, std::int32_t model) {
    username = name;
    if (nameText)
        nameText->SetText(engine::LabelMarkup::Escape(name));
    look.Dress(model);
}

void SCNetPlayerControl::Start() {
    glide.Begin(transform().position());
    changeRotation = transform().rotation();
    if (auto* screen = SCGameUIControl::Instance.get())
        smallmapSprite = screen->CreateSmallMapSprite(false, transform().position());
}

void SCNetPlayerControl::UpdatePosition(const engine::Vector3& pos) {
    glide.UpdatePosition(transform().position(), pos);
}

void SCNetPlayerControl::UpdateRotation(const engine::Quaternion& rot) {
    // Restarts the turning period, so a new report postpones the snap to the target.
    rotateDetail = 0;
    baseRotation = transform().rotation();
    changeRotation = rot;
}

void SCNetPlayerControl::Update() {
    const float deltaTime = engine::Time::deltaTime();
    if (const std::optional<engine::Vector3> glided = glide.Step(deltaTime))
        transform().SetPosition(*glided);
    rotateDetail += deltaTime;
    // Covers only a deltaTime share of the remaining turn: ten frames of 0.02 s complete about 18%
    // of it, and the snap after rotateLength does the rest.
    if (rotateDetail <= rotateLength)
        transform().SetRotation(engine::Quaternion::Slerp(transform().rotation(), changeRotation, deltaTime));
    else
        transform().SetRotation(changeRotation);
    if (smallmapSprite)
        smallmapSprite->transform().SetLocalPosition(
            SCGameUIControl::CaluateSmallMapPosition(transform().position(), SCGameUIControl::kRideMapSize));
}

void SCNetPlayerControl::BikeAnimation(std::int32_t animation) {
    if (!myAnimation)
        return;
    // An unknown number falls back to animation 0, while animationID keeps the number received.
    if (!SCRiderAnimation::Play(*myAnimation, animation)) {
        engine::Log::Info("scenic", "Unknown animation:" + std::to_string(animation));
        SCRiderAnimation::Play(*myAnimation, 0);
    }
}

void SCNetPlayerControl::UpdateAnimation(std::int32_t animation) {
    animationID = animation;
    BikeAnimation(animation);
}

void SCNetPlayerControl::OnDestroy() {
    // The marker hangs under the map rather than under the rider, so it would outlive the rider if
    // not destroyed here.
    if (smallmapSprite)
        engine::Destroy(smallmapSprite.get());
}

}  // namespace scenic
