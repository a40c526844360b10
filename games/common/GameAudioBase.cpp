/*
 * Every way of playing goes through MakeSound, which returns null when no sound could be made; the
 * callers differ in how the sound ends. Timed sounds are handed to a delayed Destroy, kept ones
 * are entered in `audiolist` for StopAudio, and the rest last until StopAllAudio clears the pool's
 * children.
 */
#include "games/common/GameAudioBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

namespace gamekit {

void GameAudioBase::PlayAudio(const std::string& name, const Clip& clip, float volume, bool loop) {
    MakeSound(name, clip, volume, loop);
}

void GameAudioBase::PlayAudio(const std::string& name, const Clip& clip, float volume, bool loop,
                              bool autoDestroy) {
    engine::AudioSource* source = MakeSound(name, clip, volume, loop);
    // A source exists only if MakeSound found a clip, so reading the clip's length needs no test
    // of its own.
    if (source && autoDestroy)
        engine::Destroy(source->gameObject(), clip->length());
}

void GameAudioBase::PlayAudioAt(const std::string& name, const Clip& clip, float volume,
                                const engine::Vector3& position, float spatialBlend) {
    engine::AudioSource* source = MakeSound(name, clip, volume, false);
    if (!source)
        return;
    source->transform().SetPosition(position);
    source->SetSpatialBlend(spatialBlend);
    engine::Destroy(source->gameObject(), clip->length());
}

void GameAudioBase::PlayAudioSave(const std::string& name, const Clip& clip, float volume, bool loop) {
    if (!clip)
        return;
    if (const auto kept = audiolist.find(name); kept != audiolist.end()) {
        // A kept name is never given a second object, even if its sound object is gone; StopAudio
        // has to release the name first.
        if (policy.replayKept && kept->second) {
            kept->second->Stop();
            kept->second->Play();
        }
        return;
    }
    // Only a sound that was really made is kept, so a failed attempt does not block the name for a
    // later one.
    if (engine::AudioSource* source = MakeSound(name, clip, volume, loop))
        audiolist[name] = source;
}

void GameAudioBase::StopAudio(const std::string& name) {
    const auto kept = audiolist.find(name);
    if (kept == audiolist.end())
        return;
    // The object may already be gone; the entry is erased all the same, which frees the name.
    if (engine::AudioSource* source = kept->second.get()) {
        source->Stop();
        engine::Destroy(source->gameObject());
    }
    audiolist.erase(kept);
}

void GameAudioBase::PlayBGM(float volume) {
    PlayAudioSave("BGM", bgmClip, volume, true);
}

void GameAudioBase::StopBGM() {
    StopAudio("BGM");
}

void GameAudioBase::PlayGameOver(float volume) {
    PlayAudio("Over", overClip, volume, false, true);
}

void GameAudioBase::PlayResultBGM(float volume) {
    PlayAudioSave("ResultBGM", resultClip, volume, true);
}

void GameAudioBase::StopAllAudio() {
    for (engine::Transform* child : transform().children()) engine::Destroy(child->gameObject());
    // If the names are not forgotten, their entries outlive the destroyed objects and
    // PlayAudioSave goes on refusing them.
    if (policy.stopAllForgetsKept)
        audiolist.clear();
}

void GameAudioBase::OnDisable() {
    if (policy.stopAllOnDisable)
        StopAllAudio();
}

engine::AudioSource* GameAudioBase::MakeSound(const std::string& name, const Clip& clip, float volume,
                                              bool loop) {
    // Tested before the template is instantiated, so a missing clip leaves no silent object in the
    // pool.
    if (!clip)
        return nullptr;
    engine::GameObject* sound = engine::Templates::Instantiate(audioTemplate, &transform());
    if (!sound)
        return nullptr;
    auto* source = sound->GetComponent<engine::AudioSource>();
    if (!source) {
        engine::Log::Error("gamekit", "the sound template \"" + audioTemplate + "\" has no audio source");
        // Removes the object just made, which would otherwise stay under the pool with nothing to
        // play.
        engine::Destroy(sound);
        return nullptr;
    }
    sound->SetName(name);
    source->SetClip(clip);
    source->SetVolume(volume);
    source->SetLoop(loop);
    source->Play();
    return source;
}

}  // namespace gamekit
