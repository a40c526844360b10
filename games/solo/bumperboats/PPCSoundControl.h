#pragma once
// The bumper-boat match's sound pool: the kit's pool with its three switches on (a kept sound
// played again starts over, stopping all forgets every kept name, and switching the pool off stops
// all), and the match's seven named sounds. It always takes `Instance`, so that a reloaded match
// has its own pool at once, and clears it only while it still holds itself.

#include "engine/core/InstanceSlot.h"
#include "games/common/GameAudioBase.h"

namespace bumperboats {

class PPCSoundControl : public gamekit::GameAudioBase {
public:
    static inline engine::InstanceSlot<PPCSoundControl> Instance;

    Clip gameBGMClip;
    Clip gameoverClip;
    Clip resultBGMClip;
    Clip hitClip;
    Clip continueHitClip;
    Clip hitBorderClip;
    Clip overCountdownClip;

    PPCSoundControl();

    void PlayGameBGM(float volume = 1);
    void StopGameBGM();
    void PlayResultBGM(float volume = 1);
    void PlayGameOver();
    void PlayHit();
    void PlayContinueHit();
    void PlayHitBorder();
    void PlayOverCountdown();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void PlayOnce(const char* name, const Clip& clip);
};

}  // namespace bumperboats
