#pragma once
// The ride's sound pool: the kit's pool with the ride's volume applied to every sound it plays.

#include "engine/core/InstanceSlot.h"
#include "games/common/GameAudioBase.h"

namespace scenic {

class SCAudioControl : public gamekit::GameAudioBase {
public:
    static inline engine::InstanceSlot<SCAudioControl> Instance;

    // Sets the volume of every sound the pool has made.
    void UpdateVolume(float volume);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace scenic
