/*
 * Turns button clicks into changes of the shared flags and heart level that BTFreeStageControl
 * reads in its Update.
 */
#include "training/rowing/BTFreeButtons.h"

#include "device/KelvoDeviceAndroid.h"
#include "games/common/CommonGlobal.h"
#include "games/common/ObjectSwitch.h"
#include "training/rowing/BTFreeStageControl.h"
#include "training/rowing/BTGlobal.h"

namespace rowing {

void BTButtonFreeStart::OnClick() {
    KelvoDeviceAndroid::KelvoDataInit();
    gamekit::CommonGlobal::start = true;
    gamekit::CommonGlobal::over = false;
    gamekit::SetActive(buttonEnd, true);
    gameObject().SetActive(false);
}

void BTButtonFreeEnd::OnClick() {
    gamekit::SetActive(exitDialog, true);
    gamekit::CommonGlobal::pause = true;
}

void BTButtonFreeChangeLevel::OnClick() {
    std::int32_t& level = BTGlobal::freeBPMLevel;
    // The bound kLevels - 2 is 4, so the last step up goes from 4 to 5; a click at either end
    // changes nothing.
    if (isAdd && level <= BTFreeStageControl::kLevels - 2)
        ++level;
    else if (!isAdd && level > 0)
        --level;
}

}  // namespace rowing
