/*
 * Holds one volume for the whole program, made at 1 on first use and put back to 1 by a reset
 * hook.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/core/Loop.h"

namespace engine {
namespace {

float& Volume() {
    static float* volume = [] {
        auto* v = new float(1);
        Loop::AddResetHook([] { Volume() = 1; });
        return v;
    }();
    return *volume;
}

}  // namespace

float AudioListener::volume() {
    return Volume();
}

void AudioListener::SetVolume(float volume) {
    Volume() = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
