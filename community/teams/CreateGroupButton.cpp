/*
 * Shows whether a team can be created and passes a tap to the open NewGroupControl, if any.
 */
#include "community/teams/CreateGroupButton.h"

#include "community/teams/NewGroupControl.h"

namespace teams {

void CreateGroupButton::SetButton(bool enable, const std::string& count) {
    // A repeated state skips the recolouring; the text below is always rewritten.
    if (isEnabled() != enable) {
        SetIsEnabled(enable);
        if (infoLabel)
            infoLabel->SetColor(enable ? kEnabledCaption : kDisabledCaption);
    }
    if (infoLabel)
        infoLabel->SetText("完成(" + count + ")");
}

void CreateGroupButton::DoOnClick() {
    if (NewGroupControl* view = NewGroupControl::Instance.get())
        view->CreateGroup();
}

}  // namespace teams
