/*
 * Click handlers that act on the ride, the camera or an object, and do nothing when that target is
 * missing, plus a per-frame mover.
 */
#include "games/online/scenic/SCRideButtons.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "games/online/scenic/SCGameControl.h"

namespace scenic {

void SCExitButton::DoOnClick() {
    if (auto* game = SCGameControl::Instance.get())
        game->BackToSelect();
}

void SCCamerModeButton::DoOnClick() {
    if (cameraFollow)
        cameraFollow->ChangeFollowMode();
}

void SCActiveObjButton::DoOnClick() {
    if (obj)
        obj->SetActive(!obj->activeSelf());
}

void SCAutoMove::Update() {
    // World space keeps the drift's direction free of the object's own rotation.
    transform().Translate(moveDirection * (moveSpeed * engine::Time::deltaTime()), engine::Space::World);
}

}  // namespace scenic
