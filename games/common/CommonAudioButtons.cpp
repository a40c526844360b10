/*
 * Turns clicks into changes of the shared playlist's state, leaving the music alone when no
 * playlist is registered. Previous and next only move its `audioIndex`; the playlist's next Update
 * swaps the tracks.
 */
#include "games/common/CommonAudioButtons.h"

#include "games/common/CommonAudioControl.h"

namespace gamekit {

void CommonButtonAudioLast::OnClick() {
    CommonAudioControl* playlist = CommonAudioControl::instance.get();
    if (playlist && playlist->isPlay)
        playlist->SelectPrevious();
}

void CommonButtonAudioNext::OnClick() {
    CommonAudioControl* playlist = CommonAudioControl::instance.get();
    if (playlist && playlist->isPlay)
        playlist->SelectNext();
}

void CommonButtonAudioOff::OnClick() {
    CommonAudioControl* playlist = CommonAudioControl::instance.get();
    if (playlist && !playlist->isPlay) {
        if (playlist->curBgm)
            playlist->curBgm->Play();
        playlist->isPlay = true;
        SetActive(on, true);
    }
    gameObject().SetActive(false);
}

void CommonButtonAudioOn::OnClick() {
    CommonAudioControl* playlist = CommonAudioControl::instance.get();
    if (playlist && playlist->isPlay) {
        if (playlist->curBgm)
            playlist->curBgm->Pause();
        // Clearing `isPlay` also keeps Update from calling SetAudio, so `curLength` stands still
        // while the source is paused.
        playlist->isPlay = false;
        SetActive(off, true);
    }
    gameObject().SetActive(false);
}

}  // namespace gamekit
