#pragma once
// The race's sounds: the game kit's sound pool with the cycling rules (a kept name that plays
// again is refused, stop-all keeps the names), the numbered background music clips and the win
// and lose sounds, which remove themselves after their clip.

#include <string>
#include <vector>

#include "engine/core/InstanceSlot.h"
#include "games/common/GameAudioBase.h"

namespace cyclingrooms {

class CCAudioControl : public gamekit::GameAudioBase {
public:
    static inline engine::InstanceSlot<CCAudioControl> Instance;

    std::vector<Clip> bgmClips;
    Clip winClip;
    Clip loseClip;

    CCAudioControl();

    // Music `index` looped as "BGM" + index; nothing past the clips.
    void PlayBGM(int index, float volume);
    void StopBGM(int index);
    void PlayWin();
    void PlayLose();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace cyclingrooms
