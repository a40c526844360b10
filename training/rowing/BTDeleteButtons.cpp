/*
 * Keeps the chosen plan's index in BTGlobal::tIndex between the two clicks, because
 * DeleteTrainingData takes no argument.
 */
#include "training/rowing/BTDeleteButtons.h"

#include "training/rowing/BTGlobal.h"
#include "training/rowing/BTPhp.h"

namespace rowing {

void BTButtonDeleteSelfTarget::OnClick() {
    BTGlobal::tIndex = id;
    SwitchUI();
}

void BTButtonOKDelete::OnClick() {
    if (BTPhp* php = BTPhp::Require("BTButtonOKDelete"))
        php->DeleteTrainingData();
    SwitchUI();
}

}  // namespace rowing
