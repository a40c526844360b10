/*
 * Plays the race's music and result sounds through the shared pool. Music is kept under a name
 * built from its index, and StopBGM builds the same name to find it again, so index 0 is "BGM0" in
 * both.
 */
#include "games/solo/citycycling/CSAudioControl.h"

namespace citycycling {
namespace {

std::string MusicName(int index) {
    return "BGM" + std::to_string(index);
}

}  // namespace

CSAudioControl::CSAudioControl() {
    policy.replayKept = false;
    policy.stopAllForgetsKept = false;
    policy.stopAllOnDisable = false;
}

void CSAudioControl::Awake() {
    Instance.Set(this);
}

void CSAudioControl::OnDestroy() {
    Instance.Clear(this);
}

void CSAudioControl::PlayBGM(int index, float volume) {
    // The sign is tested first, because a negative index would turn into a huge unsigned one.
    if (index < 0 || static_cast<std::size_t>(index) >= bgmClip.size())
        return;
    PlayAudioSave(MusicName(index), bgmClip[static_cast<std::size_t>(index)], volume, true);
}

void CSAudioControl::StopBGM(int index) {
    StopAudio(MusicName(index));
}

void CSAudioControl::PlayWin() {
    PlayAudio("Win", winClip, 1, false, true);
}

void CSAudioControl::PlayLose() {
    PlayAudio("Lose", loseClip, 1, false, true);
}

}  // namespace citycycling
