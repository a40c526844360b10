/*
 * Plays the run's voice prompts by switching on the matching clip object.
 */
#include "training/rowing/BTTargetVoiceControl.h"

#include "engine/core/Random.h"
#include "games/common/ObjectSwitch.h"

namespace rowing {

void BTTargetVoiceControl::VoiceStart() {
    gamekit::SetActive(voice[0], true);
}

void BTTargetVoiceControl::VoiceRelax() {
    // The integer range leaves out its upper bound, so the index is 1 or 2 and never the end clip
    // at 3.
    gamekit::SetActive(voice[static_cast<std::size_t>(engine::Random::Range(1, 3))], true);
}

void BTTargetVoiceControl::VoiceEnd() {
    gamekit::SetActive(voice[3], true);
}

}  // namespace rowing
