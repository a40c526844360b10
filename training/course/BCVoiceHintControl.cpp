/*
 * Enabling the hint rewinds `index` and starts the routine, which steps through the clips and
 * advances the `index` that Update reads. An empty list resumes the music and hides the hint at
 * once.
 */
#include "training/course/BCVoiceHintControl.h"

#include <cstddef>

#include "games/common/CommonAudioControl.h"

namespace course {
namespace {

engine::AudioSource* CurrentTrack() {
    gamekit::CommonAudioControl* music = gamekit::CommonAudioControl::instance.get();
    return music ? music->curBgm.get() : nullptr;
}

}  // namespace

void BCVoiceHintControl::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("VoicePlay", &BCVoiceHintControl::VoicePlay);
}

void BCVoiceHintControl::OnEnable() {
    index = 0;
    isPlay = true;
    StartRoutine(VoicePlay());
}

void BCVoiceHintControl::Update() {
    // The pause is repeated each frame of the first clip, so a track that starts during it is
    // silenced too.
    if (index != 0)
        return;
    if (engine::AudioSource* track = CurrentTrack())
        track->Pause();
}

engine::Routine BCVoiceHintControl::VoicePlay() {
    while (static_cast<std::size_t>(index) < voices.size()) {
        const auto at = static_cast<std::size_t>(index);
        gamekit::SetActive(voices[at], true);
        if (index > 0)
            gamekit::SetActive(voices[at - 1], false);
        // A clip without a length waits 0 seconds instead of reading past the list.
        co_await engine::WaitForSeconds(at < voiceLength.size() ? voiceLength[at] : 0.f);
        ++index;
    }
    isPlay = false;
    if (engine::AudioSource* track = CurrentTrack())
        track->Play();
    gameObject().SetActive(false);
}

}  // namespace course
