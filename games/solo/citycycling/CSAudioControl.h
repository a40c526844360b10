#pragma once
// The sound pool of a city scene: the game kit's pool with the race's music list and its win and
// lose sounds. A kept name that is played again is refused, and StopAllAudio (which the race does
// not call) removes every sound but keeps the names remembered; a remembered name whose sound is
// gone reads as none.

#include <string>
#include <vector>

#include "engine/core/InstanceSlot.h"
#include "games/common/GameAudioBase.h"

namespace citycycling {

class CSAudioControl : public gamekit::GameAudioBase {
public:
    static inline engine::InstanceSlot<CSAudioControl> Instance;

    // The race's music, by index (the pool's single music clip is not used).
    std::vector<Clip> bgmClip = std::vector<Clip>(1);
    Clip winClip;
    Clip loseClip;

    CSAudioControl();

    // Plays and keeps music `index` under "BGM" + index, looping; nothing for an index outside the
    // list or without its clip.
    void PlayBGM(int index, float volume);
    void StopBGM(int index);
    void PlayWin();
    void PlayLose();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace citycycling
