/*
 * Sums frame time from zero, and the first frame that brings the sum up to the delay plays the
 * source.
 */
#include "games/solo/bumperboats/PPCDelayPlaySound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace bumperboats {

void PPCDelayPlaySound::Start() {
    sinceStart_ = 0;
}

void PPCDelayPlaySound::Update() {
    sinceStart_ += engine::Time::deltaTime();
    if (sinceStart_ < delayLength)
        return;
    if (auto* source = GetComponent<engine::AudioSource>())
        source->Play();
    // Without this the sound would start again every frame.
    SetEnabled(false);
}

}  // namespace bumperboats
