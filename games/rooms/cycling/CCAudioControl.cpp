/*
 * Plays and stops the race's sounds by giving each a name in the inherited sound pool.
 */
#include "games/rooms/cycling/CCAudioControl.h"

namespace cyclingrooms {
namespace {

// Shared by PlayBGM and StopBGM, so that StopBGM(2) names the same "BGM2" that PlayBGM started.
std::string BgmName(int index) {
    return "BGM" + std::to_string(index);
}

}  // namespace

CCAudioControl::CCAudioControl() {
    policy.replayKept = false;
    policy.stopAllForgetsKept = false;
}

void CCAudioControl::Awake() {
    Instance.Set(this);
}

void CCAudioControl::OnDestroy() {
    Instance.Clear(this);
}

void CCAudioControl::PlayBGM(int index, float volume) {
    // With three clips, 0 to 2 play; -1 and 3 are ignored.
    if (index < 0 || static_cast<std::size_t>(index) >= bgmClips.size())
        return;
    PlayAudioSave(BgmName(index), bgmClips[static_cast<std::size_t>(index)], volume, true);
}

void CCAudioControl::StopBGM(int index) {
    StopAudio(BgmName(index));
}

void CCAudioControl::PlayWin() {
    PlayAudio("Win", winClip, 1, false, true);
}

void CCAudioControl::PlayLose() {
    PlayAudio("Lose", loseClip, 1, false, true);
}

}  // namespace cyclingrooms
