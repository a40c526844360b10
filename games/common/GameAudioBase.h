#pragma once
// The sound pool of a game scene: every sound plays on a new object made from `audioTemplate` (a
// template whose root carries one audio source), named after the sound and placed under the pool.
// A one-shot sound may remove itself after its clip; the others stay until stopped. Sounds played
// with PlayAudioSave are kept under their name and can be stopped by it. The pool knows three clips
// of its own: the background music, the game-over sound and the result music.
//
// The games' pools differ only in three rules, which are switches here rather than copies of the
// pool: whether a kept name that is played again restarts its sound or is refused, whether
// StopAllAudio forgets the kept names, and whether switching the pool off stops everything.

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace gamekit {

class GameAudioBase : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    struct Policy {
        // PlayAudioSave of a kept name: restart that sound from the start (true) or do nothing.
        bool replayKept = false;
        // StopAllAudio forgets the kept names (false: they stay kept and are refused until stopped
        // by name).
        bool stopAllForgetsKept = true;
        // Switching the pool off runs StopAllAudio.
        bool stopAllOnDisable = false;
    };

    std::string audioTemplate;
    std::map<std::string, engine::Ref<engine::AudioSource>> audiolist;
    Clip bgmClip;
    Clip overClip;
    Clip resultClip;
    Policy policy;

    // Plays the clip on a new sound object; nothing without a clip. With autoDestroy the object
    // goes when the clip's length has passed.
    void PlayAudio(const std::string& name, const Clip& clip, float volume, bool loop);
    void PlayAudio(const std::string& name, const Clip& clip, float volume, bool loop, bool autoDestroy);
    // A one-shot sound at a world place, heard from there (blend 1) or flat (blend 0); the object
    // goes when the clip's length has passed.
    void PlayAudioAt(const std::string& name, const Clip& clip, float volume, const engine::Vector3& position,
                     float spatialBlend);
    // Plays and keeps the sound under `name`, unless there is no clip or the name is kept already
    // (then, with replayKept, the kept sound starts again).
    void PlayAudioSave(const std::string& name, const Clip& clip, float volume, bool loop);
    // Stops, removes and forgets the kept sound of that name.
    void StopAudio(const std::string& name);
    void PlayBGM(float volume);
    void StopBGM();
    void PlayGameOver(float volume);
    void PlayResultBGM(float volume);
    // Removes every sound object of the pool, kept or not.
    void StopAllAudio();

protected:
    void OnDisable() override;

private:
    engine::AudioSource* MakeSound(const std::string& name, const Clip& clip, float volume, bool loop);
};

}  // namespace gamekit
