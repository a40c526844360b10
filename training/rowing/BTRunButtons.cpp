/*
 * Turns clicks on the run screens into changes of the shared pause flag, of which objects are
 * active, or of the target run's sequence.
 */
#include "training/rowing/BTRunButtons.h"

#include "games/common/CommonGlobal.h"
#include "training/rowing/BTNewTargetPlayerControl.h"

namespace rowing {

void BTSwitchButton::SwitchUI() const {
    gamekit::SetAllActive(showUI, true);
    gamekit::SetAllActive(hideUI, false);
}

void BTButtonPause::OnClick() {
    gamekit::CommonGlobal::pause = true;
    SwitchUI();
}

void BTButtonContinue::OnClick() {
    gamekit::CommonGlobal::pause = false;
    SwitchUI();
}

void BTButtonVoiceOn::OnClick() {
    gamekit::SetActive(bgm, false);
    gamekit::SetActive(turn, true);
    gameObject().SetActive(false);
}

void BTButtonVoiceOff::OnClick() {
    gamekit::SetActive(bgm, true);
    gamekit::SetActive(turn, true);
    gameObject().SetActive(false);
}

void BTButtonJumpRelax::OnClick() {
    SwitchUI();
    // Without a sequencer instance the click still switches the lists and there is no relax to
    // skip.
    if (BTNewTargetPlayerControl* sequencer = BTNewTargetPlayerControl::Instance.get())
        sequencer->JumpRelax();
}

}  // namespace rowing
