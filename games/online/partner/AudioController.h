#pragma once
// The partner world's sounds: the kit's sound pool with the two red-packet clips. A taken packet
// is heard from where it was, the start of a batch is heard flat.

#include <string>

#include "engine/core/InstanceSlot.h"
#include "engine/math/Vector3.h"
#include "games/common/GameAudioBase.h"

namespace partner {

class AudioController : public gamekit::GameAudioBase {
public:
    static inline engine::InstanceSlot<AudioController> Instance;

    Clip qiangdaohongbao;  // a packet is taken
    Clip HongBaoStart;     // a batch is spawned

    void PlayQiangDaoHongBao(float volume, const engine::Vector3& position);
    void PlayHongBaoStart(float volume);
    // Sets the source's spatial blend, clip, volume and looping, and plays it.
    static void PlayClip(engine::AudioSource& audiosource, const Clip& clip, float volume, bool loop,
                         float blend);
    // Stops and removes the sound kept under `key`.
    void StopClip(const std::string& key);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace partner
