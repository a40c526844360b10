/*
 * Maps the match's sounds to named entries in the inherited pool. The two pieces of music go
 * through PlayAudioSave and take a volume, while the short effects share PlayOnce at volume 1. The
 * names are the keys of the pool, so starting and stopping a sound must use the same string.
 */
#include "games/solo/bumperboats/PPCSoundControl.h"

namespace bumperboats {

PPCSoundControl::PPCSoundControl() {
    policy.replayKept = true;
    policy.stopAllForgetsKept = true;
    policy.stopAllOnDisable = true;
}

// The base's methods are registered first, so that they can still be called by name.
void PPCSoundControl::RegisterMethods(engine::MethodTable& table) {
    GameAudioBase::RegisterMethods(table);
    table.Add("PlayGameBGM", &PPCSoundControl::PlayGameBGM);
    table.Add("StopGameBGM", &PPCSoundControl::StopGameBGM);
    table.Add("PlayResultBGM", &PPCSoundControl::PlayResultBGM);
    table.Add("PlayGameOver", &PPCSoundControl::PlayGameOver);
    table.Add("PlayHit", &PPCSoundControl::PlayHit);
    table.Add("PlayContinueHit", &PPCSoundControl::PlayContinueHit);
    table.Add("PlayHitBorder", &PPCSoundControl::PlayHitBorder);
    table.Add("PlayOverCountdown", &PPCSoundControl::PlayOverCountdown);
}

void PPCSoundControl::Awake() {
    Instance.Set(this);
}

void PPCSoundControl::OnDestroy() {
    Instance.Clear(this);
}

void PPCSoundControl::PlayGameBGM(float volume) {
    PlayAudioSave("GameBGM", gameBGMClip, volume, true);
}

void PPCSoundControl::StopGameBGM() {
    // Must match the name used in PlayGameBGM. The result music has its own name, so this call
    // doesn't stop it.
    StopAudio("GameBGM");
}

void PPCSoundControl::PlayResultBGM(float volume) {
    PlayAudioSave("ResultBGM", resultBGMClip, volume, true);
}

void PPCSoundControl::PlayGameOver() {
    PlayOnce("GameOver", gameoverClip);
}

void PPCSoundControl::PlayHit() {
    PlayOnce("Hit", hitClip);
}

void PPCSoundControl::PlayContinueHit() {
    PlayOnce("ContinueHit", continueHitClip);
}

void PPCSoundControl::PlayHitBorder() {
    PlayOnce("HitBorder", hitBorderClip);
}

void PPCSoundControl::PlayOverCountdown() {
    PlayOnce("OverCountdown", overCountdownClip);
}

// Volume is fixed at 1 here, so a change to these arguments affects all five short sounds.
void PPCSoundControl::PlayOnce(const char* name, const Clip& clip) {
    PlayAudio(name, clip, 1, false, true);
}

}  // namespace bumperboats
