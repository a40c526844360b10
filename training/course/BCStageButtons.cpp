/*
 * The clicks act through shared flags that BCStageControl polls: isStart begins the count-down,
 * and a raised periodIndex ends the current period.
 */
#include "training/course/BCStageButtons.h"

#include "games/common/CommonGlobal.h"
#include "training/course/BCGlobal.h"
#include "training/course/BCStageControl.h"

namespace course {

void BCButtonStart::OnClick() {
    gamekit::SetAllActive(showUI, true);
    gamekit::SetAllActive(hideUI, false);
    BCStageControl::isStart = true;
}

void BCButtonJump::OnEnable() {
    isEnable = true;
}

void BCButtonJump::OnClick() {
    if (!isEnable)
        return;
    ++BCStageControl::periodIndex;
    isEnable = false;
}

void BCButtonEndOK::OnClick() {
    BCGlobal::isFinishTotal = false;
    // BCStageControl shows the result only when start is false and over is true, so both are set.
    gamekit::CommonGlobal::start = false;
    gamekit::CommonGlobal::over = true;
    gamekit::SetActive(dataDialog, true);
    gamekit::SetActive(exitDialog, false);
}

}  // namespace course
