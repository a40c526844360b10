/*
 * Steps through a list of sources by its own clock rather than by asking a source whether it has
 * ended. Start makes track 0 current, the selectors only move `audioIndex`, and Update lets
 * SetAudio apply that move or advance once `curLength` passes the clip length.
 */
#include "games/common/CommonAudioControl.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "games/common/CommonGlobal.h"

namespace gamekit {

void CommonAudioControl::Start() {
    instance.Set(this);
    GetBgmTimeLength();
    curLength = 0;
    audioIndex = 0;
    audioLastIndex = 0;
    if (!bgm.empty())
        MakeCurrent(0);
    isPlay = true;
    pause = false;
}

void CommonAudioControl::OnDestroy() {
    instance.Clear(this);
}

void CommonAudioControl::GetBgmTimeLength() {
    bgmLength.clear();
    // A missing source or clip counts as 0 seconds, so indexes still match `bgm` and SetAudio soon
    // moves past it.
    for (const auto& track : bgm) bgmLength.push_back(track && track->clip() ? track->clip()->length() : 0.f);
}

void CommonAudioControl::Update() {
    if (CommonGlobal::pause) {
        // `pause` still being false marks the first paused frame, so the source is paused once.
        if (!pause && curBgm)
            curBgm->Pause();
        pause = true;
        return;
    }
    if (pause) {
        // The run goes on; the music only if the user has not switched it off.
        if (isPlay && curBgm && !curBgm->isPlaying())
            curBgm->Play();
        pause = false;
    }
    if (isPlay)
        SetAudio();
}

void CommonAudioControl::SetAudio() {
    const auto count = static_cast<std::int32_t>(bgm.size());
    if (count == 0)
        return;
    curLength += engine::Time::deltaTime();
    if (audioIndex != audioLastIndex) {
        SetTrackActive(audioLastIndex, false);
        MakeCurrent(audioIndex);
    } else if (curLength > bgmLength[static_cast<std::size_t>(audioIndex)]) {
        // Switched off before the index moves: a one-track list wraps to itself, and only off then
        // on restarts it. With three tracks, 2 goes to (2 + 1) % 3 = 0.
        SetTrackActive(audioIndex, false);
        audioIndex = (audioIndex + 1) % count;
        MakeCurrent(audioIndex);
    }
}

void CommonAudioControl::SelectPrevious() {
    const auto count = static_cast<std::int32_t>(bgm.size());
    if (count > 0)
        audioIndex = audioIndex - 1 < 0 ? count - 1 : audioIndex - 1;
}

void CommonAudioControl::SelectNext() {
    const auto count = static_cast<std::int32_t>(bgm.size());
    if (count > 0)
        audioIndex = audioIndex + 1 >= count ? 0 : audioIndex + 1;
}

void CommonAudioControl::SetTrackActive(std::int32_t index, bool active) const {
    const auto& track = bgm[static_cast<std::size_t>(index)];
    if (track)
        track->gameObject().SetActive(active);
}

void CommonAudioControl::MakeCurrent(std::int32_t index) {
    // Equal indexes tell SetAudio that no change is waiting.
    audioLastIndex = index;
    curBgm = bgm[static_cast<std::size_t>(index)];
    SetTrackActive(index, true);
    curLength = 0;
}

}  // namespace gamekit
