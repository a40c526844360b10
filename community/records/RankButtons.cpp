/*
 * Passes clicks on the ranking's buttons to the current RankControl, which is looked up at each
 * click.
 */
#include "community/records/RankButtons.h"

#include "community/records/RankControl.h"

namespace community {

void RankDateButton::DoOnClick() {
    if (RankControl* view = RankControl::Instance.get())
        view->SelectDateType(dateType, this);
}

// RankControl::SelectDateType sets isSelected before calling this; the mark only follows that
// flag, after the base class has updated its own look.
void RankDateButton::UpdateSelectStatus() {
    KelvoButtonBase::UpdateSelectStatus();
    if (activeObj)
        activeObj->SetActive(isSelected);
}

void RankDeviceButton::DoOnClick() {
    if (RankControl* view = RankControl::Instance.get())
        view->SelectDeviceType(deviceType);
}

void RankShowDeviceButton::DoOnClick() {
    if (RankControl* view = RankControl::Instance.get())
        view->ShowDevicePanel();
}

}  // namespace community
