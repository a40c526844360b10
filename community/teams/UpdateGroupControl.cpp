/*
 * Renames the chosen team in two halves around the back end's answer. SaveGroupInfo checks the
 * typed name against the one Start took from the detail view and sends it. SaveSuccess gets no
 * arguments, so the name waits in groupname until then, to be passed on before the view goes back.
 */
#include "community/teams/UpdateGroupControl.h"

#include "app/backend/AppPhp.h"
#include "app/kit/TipsControl.h"
#include "app/state/ConstString.h"
#include "community/teams/ChosenTeam.h"
#include "community/teams/GroupDetailControl.h"
#include "community/teams/GroupMessageControl.h"

namespace teams {

void UpdateGroupControl::Awake() {
    if (!Instance)
        Instance.Set(this);
    CommunityViews::updateGroup.Set(this);
}

void UpdateGroupControl::Start() {
    ResizeUI();
    const GroupDetailControl* detail = GroupDetailControl::Instance.get();
    // Without the detail or its label the old name is empty, so every name that can be saved
    // counts as changed.
    lastgroupname = detail && detail->groupnameLabel ? detail->groupnameLabel->text() : "";
    if (nameInput)
        nameInput->SetValue(lastgroupname);
}

void UpdateGroupControl::Update() {
    KeyControl();
}

void UpdateGroupControl::OnDestroy() {
    Instance.Clear(this);
    CommunityViews::updateGroup.Clear(this);
}

void UpdateGroupControl::SaveGroupInfo() {
    groupname = nameInput ? nameInput->value() : "";
    TipsControl* tips = TipsControl::Instance.get();
    if (groupname.empty()) {
        if (tips)
            tips->ShowTips(ConstString::GroupError, ConstString::Ensure);
        return;
    }
    if (groupname == lastgroupname) {
        Back();
        return;
    }
    const CommunityViews::GroupInfo* team = ChosenTeam::At(ChosenTeam::Index());
    AppPhp* php = AppPhp::Require("UpdateGroupControl");
    // Without a chosen team or the back end nothing is sent, and the view stays open without a
    // loading overlay.
    if (!team || !php)
        return;
    StartRoutine(php->UpdateGroup(team->id, groupname));
    if (tips)
        tips->ShowDataLoading();
}

void UpdateGroupControl::SaveSuccess() {
    // Of the three refreshes only this one is handed the new name, so keep it ahead of the chat's
    // and the detail's.
    if (CommunityViews::SocialCircle* community = CommunityViews::socialCircle.get())
        community->ResetGroupInfo(groupname);
    if (GroupMessageControl* chat = GroupMessageControl::Instance.get())
        chat->ResetGroupName();
    if (GroupDetailControl* detail = GroupDetailControl::Instance.get())
        detail->ResetGroupName();
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->HideDataLoading();
    Back();
}

void SaveGroupInfoButton::DoOnClick() {
    if (UpdateGroupControl* view = UpdateGroupControl::Instance.get())
        view->SaveGroupInfo();
}

}  // namespace teams
