#pragma once
// The background-music playlist of a game scene: music sources placed in the scene, each started by
// activating its object and stopped by deactivating it, played one after another for the length of
// its clip and wrapping from the last to the first. It pauses while the run is paused
// (CommonGlobal.pause) and resumes the track where it paused, unless the user switched the music
// off. The track buttons change `audioIndex`; the next frame applies the change before the end of
// the track is tested, so two tracks never play at once.

#include <cstdint>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"

namespace gamekit {

class CommonAudioControl : public engine::Component {
public:
    // The playlist of the running scene, set when it starts.
    static inline engine::InstanceSlot<CommonAudioControl> instance;

    std::int32_t audioIndex = 0;      // the track that should play
    std::int32_t audioLastIndex = 0;  // the track that is playing
    std::vector<engine::Ref<engine::AudioSource>> bgm;
    engine::Ref<engine::AudioSource> curBgm;
    float curLength = 0;  // seconds the current track has played
    std::vector<float> bgmLength;
    bool isPlay = false;  // the music is switched on
    bool pause = false;   // the music is paused because the run is

    // The per-frame track switch.
    void SetAudio();
    // Reads every track's clip length into `bgmLength`.
    void GetBgmTimeLength();
    // The track before or after the one that should play, wrapping around.
    void SelectPrevious();
    void SelectNext();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetTrackActive(std::int32_t index, bool active) const;
    void MakeCurrent(std::int32_t index);
};

}  // namespace gamekit
