#pragma once
// Plays a clip: state that advances with the engine's unscaled frame time once per frame, after
// the updates. There is no sound on a headless run; a front end can play what the sources say.
// With playOnAwake (the default) the source plays its clip from the start whenever it becomes
// active and enabled, and it stops when it goes inactive or is disabled.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource final : public Component {
public:
    [[nodiscard]] const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A new clip stops the source.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    // 0 to 1; values outside are clamped.
    [[nodiscard]] float volume() const { return volume_; }
    void SetVolume(float volume);
    // 0 heard flat (2D) to 1 heard from the object's place (3D); values outside are clamped.
    [[nodiscard]] float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);
    [[nodiscard]] bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    [[nodiscard]] bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

    // Plays from the start, or goes on from where Pause held it. Nothing without a clip, and nothing
    // while the source is inactive or disabled (it could not be heard, and activation starts it).
    void Play();
    void Pause();
    // Stops and rewinds.
    void Stop();
    [[nodiscard]] bool isPlaying() const { return playing_; }
    // Seconds into the clip.
    [[nodiscard]] float time() const { return time_; }
    void SetTime(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    void Advance(float seconds);

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    float spatialBlend_ = 0;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
};

}  // namespace engine
