/*
 * Plays the partner world's two red-packet sounds through the inherited sound pool, and registers
 * the component as the shared instance from Awake until OnDestroy. The first argument of each pool
 * call is the key under which the sound is kept and can be stopped.
 */
#include "games/online/partner/AudioController.h"

namespace partner {
namespace {

constexpr float k3D = 1;
constexpr float k2D = 0;

}  // namespace

void AudioController::Awake() {
    Instance.Set(this);
}

void AudioController::OnDestroy() {
    Instance.Clear(this);
}

void AudioController::PlayQiangDaoHongBao(float volume, const engine::Vector3& position) {
    PlayAudioAt("qiangdaohongbao", qiangdaohongbao, volume, position, k3D);
}

void AudioController::PlayHongBaoStart(float volume) {
    PlayAudioAt("HongBaoStart", HongBaoStart, volume, transform().position(), k2D);
}

void AudioController::PlayClip(engine::AudioSource& audiosource, const Clip& clip, float volume, bool loop,
                               float blend) {
    // All settings go in before Play, so the sound starts with them.
    audiosource.SetSpatialBlend(blend);
    audiosource.SetClip(clip);
    audiosource.SetVolume(volume);
    audiosource.SetLoop(loop);
    audiosource.Play();
}

void AudioController::StopClip(const std::string& key) {
    StopAudio(key);
}

}  // namespace partner
