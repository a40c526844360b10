/*
 * Steps playing sources through their clips by unscaled time. Enabling a source adds it to one
 * shared system and disabling removes it; once a frame the system calls Advance on the listed
 * sources, which moves the time and wraps or stops at the clip's end. At most one of playing_ and
 * paused_ is set, and after Stop neither is.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"

namespace engine {

// Advances every enabled source once per frame, after the updates: a source started in an update
// has played that frame's time by the end of it.
class AudioSystem {
public:
    static AudioSystem& Get() {
        static AudioSystem* system = [] {
            auto* s = new AudioSystem();  // never destroyed: sources may unregister at exit
            Loop::AddSystem(FramePhase::AfterUpdate, [] { Get().Advance(); });
            return s;
        }();
        return *system;
    }
    void Add(AudioSource& source) { sources_.push_back(&source); }
    // The list holds plain pointers, so a source must be removed before it is destroyed.
    void Remove(AudioSource& source) { std::erase(sources_, &source); }

private:
    void Advance() {
        const float seconds = Time::unscaledDeltaTime();
        for (AudioSource* source : sources_) source->Advance(seconds);
    }
    std::vector<AudioSource*> sources_;
};

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::Play() {
    if (!clip_ || !isActiveAndEnabled())
        return;
    // A paused source keeps its time; one that is already playing starts over.
    if (!paused_)
        time_ = 0;
    playing_ = true;
    paused_ = false;
}

void AudioSource::Pause() {
    if (!playing_)
        return;
    playing_ = false;
    paused_ = true;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void AudioSource::SetTime(float seconds) {
    const float length = clip_ ? clip_->length() : 0.0f;
    time_ = std::clamp(seconds, 0.0f, length);
}

void AudioSource::OnEnable() {
    AudioSystem::Get().Add(*this);
    if (playOnAwake_) {
        paused_ = false;
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
    AudioSystem::Get().Remove(*this);
}

void AudioSource::Advance(float seconds) {
    if (!playing_ || !clip_)
        return;
    time_ += seconds;
    const float length = clip_->length();
    if (time_ < length)
        return;
    if (loop_) {
        // Keeps the overshoot, so loops do not drift: with a length of 2, a time of 2.3 goes on at
        // 0.3.
        time_ = std::fmod(time_, length);
    } else {
        Stop();
    }
}

}  // namespace engine
