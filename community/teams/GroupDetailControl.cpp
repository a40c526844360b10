/*
 * Loads and shows one team and lets the user leave it. Start fixes the team's index, shows the
 * name and sends the request; ShowGroupDetail then builds the tiles from userlist, which must be
 * filled by that time. QuitGroup sends the request to leave, and QuitSuccess does the clearing up
 * and navigation. The last two answers arrive through the CommunityViews::groupDetail interface
 * that Awake sets.
 */
#include "community/teams/GroupDetailControl.h"

#include "app/backend/AppPhp.h"
#include "app/kit/AppControl.h"
#include "app/kit/TipsControl.h"
#include "app/state/AppGlobal.h"
#include "community/teams/ChosenTeam.h"
#include "community/teams/GroupUserItem.h"
#include "community/teams/TeamsScenes.h"
#include "engine/core/Log.h"

namespace teams {
namespace {

void ShowLoading() {
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->ShowDataLoading();
}

}  // namespace

void GroupDetailControl::Awake() {
    // An instance already in the slot keeps it, whereas groupDetail below is set in any case.
    if (!Instance)
        Instance.Set(this);
    CommunityViews::groupDetail.Set(this);
    members.Attach(*this, listParent.get(), userItem, "UserItem");
}

void GroupDetailControl::Start() {
    ResizeUI();
    members.Clear(userlist);
    // Taken once: later lookups use this stored position, even if the community view's choice
    // changes.
    groupIndex = ChosenTeam::Index();
    const CommunityViews::GroupInfo* team = ChosenTeam::At(groupIndex);
    // Returning here sends no request, so the loading display is not raised either.
    if (!team) {
        engine::Log::Warning("teams", "the team detail opened without its team");
        return;
    }
    ResetGroupName();
    AppPhp* php = AppPhp::Require("GroupDetailControl");
    if (!php)
        return;
    members.Request(php->GetGroupDetail(team->id));
    ShowLoading();
}

void GroupDetailControl::Update() {
    KeyControl();
}

void GroupDetailControl::OnDestroy() {
    Instance.Clear(this);
    CommunityViews::groupDetail.Clear(this);
}

void GroupDetailControl::ShowGroupDetail(const std::string& ownerid) {
    members.BuildRows(userlist.size(), [](engine::GameObject& row, std::size_t index) {
        if (auto* item = row.GetComponent<GroupUserItem>())
            item->SetItem(index);
    });
    members.RelayNextFrame();
    // The button starts hidden in the template, and only a match with the signed-in user's id
    // shows it.
    if (updateNameButton)
        updateNameButton->SetActive(ownerid == AppGlobal::userid);
}

void GroupDetailControl::UpdateGroupName() {
    if (AppControl* control = AppControl::Instance.get())
        control->ChangeViewStay(updateNameView);
}

void GroupDetailControl::ResetGroupName() {
    const CommunityViews::GroupInfo* team = ChosenTeam::At(groupIndex);
    if (team && groupnameLabel)
        groupnameLabel->SetText(team->name);
}

void GroupDetailControl::QuitGroup() {
    // Looked up again because the list may have lost the team since Start; without it nothing is
    // sent.
    const CommunityViews::GroupInfo* team = ChosenTeam::At(groupIndex);
    AppPhp* php = AppPhp::Require("GroupDetailControl");
    if (!team || !php)
        return;
    StartRoutine(php->QuitGroup(team->id));
    ShowLoading();
}

void GroupDetailControl::QuitSuccess() {
    if (CommunityViews::SocialCircle* community = CommunityViews::socialCircle.get())
        community->JudgeRefreshGroup();
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->HideDataLoading();
    // The chat must go before Back is called, or Back would land on the chat of the team just
    // left.
    if (AppControl* control = AppControl::Instance.get())
        control->DeleteView(TeamsTemplates::groupMessageView);
    Back();
}

void UpdateGroupNameButton::DoOnClick() {
    if (GroupDetailControl* view = GroupDetailControl::Instance.get())
        view->UpdateGroupName();
}

void QuitGroupButton::DoOnClick() {
    if (GroupDetailControl* view = GroupDetailControl::Instance.get())
        view->QuitGroup();
}

}  // namespace teams
