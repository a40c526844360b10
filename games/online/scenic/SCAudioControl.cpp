/*
 * Registers the pool as Instance and, on request, sets one volume on the audio sources found among
 * its children, without storing the value.
 */
#include "games/online/scenic/SCAudioControl.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"

namespace scenic {

void SCAudioControl::Awake() {
    Instance.Set(this);
}

void SCAudioControl::OnDestroy() {
    Instance.Clear(this);
}

void SCAudioControl::UpdateVolume(float volume) {
    for (engine::AudioSource* source : GetComponentsInChildren<engine::AudioSource>(true))
        source->SetVolume(volume);
}

}  // namespace scenic
