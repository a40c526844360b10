/*
 * Each click flips or sets state on scene objects held by reference, and an unset reference is
 * skipped.
 */
#include "games/online/partner/PartnerButtons.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UISprite.h"

namespace partner {

void ShowOnLineButton::DoOnClick() {
    if (onlinePanel)
        onlinePanel->SetActive(!isShow);
    // isShow still holds the state before the click, so panel and arrow take its opposite.
    transform().SetLocalEulerAngles(isShow ? engine::Vector3(0, 0, 0) : engine::Vector3(0, 0, 180));
    isShow = !isShow;
}

void SoundButton::DoOnClick() {
    if (!audiosource)
        return;
    // A stopped source counts as silent, so the click restores only volume and sprite, not
    // playback.
    const bool sounding = audiosource->isPlaying() && audiosource->volume() > 0;
    audiosource->SetVolume(sounding ? 0 : volume);
    if (auto* sprite = GetComponent<engine::UISprite>())
        sprite->SetSpriteName(sounding ? kOffSprite : kOnSprite);
}

void CancelButton::DoOnClick() {
    if (obj)
        obj->SetActive(false);
}

void ActiveButton::DoOnClick() {
    for (const auto& object : objs)
        if (object)
            object->SetActive(!object->activeSelf());
}

}  // namespace partner
