/*
 * Runs a team's chat on one paging state. Start, a finished send and a drag past the end all lead
 * to RequestMessages, which reads the page position and anchor from messages. ShowCommentList then
 * turns messagelist into rows. The team is looked up by groupIndex at each use, so a team that has
 * vanished stops requests and sends.
 */
#include "community/teams/GroupMessageControl.h"

#include "app/backend/AppPhp.h"
#include "app/kit/TipsControl.h"
#include "app/state/ConstString.h"
#include "community/teams/ChosenTeam.h"
#include "community/teams/GroupMessageItem.h"
#include "engine/core/Log.h"

namespace teams {
namespace {

void ShowLoading() {
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->ShowDataLoading();
}

}  // namespace

void GroupMessageControl::RegisterMethods(engine::MethodTable& table) {
    BaseView::RegisterMethods(table);
    // Event lists call these methods by string; the template's scroll area uses
    // "UpdateCommentList", so the names must match exactly.
    table.Add("SendMessage", &GroupMessageControl::SendMessage);
    table.Add("UpdateCommentList", &GroupMessageControl::UpdateCommentList);
}

void GroupMessageControl::Awake() {
    if (!Instance)
        Instance.Set(this);
    CommunityViews::groupMessage.Set(this);
    messages.Attach(*this, messageParent.get(), messageItem, "MessageItem", 0, scrollview.get());
}

void GroupMessageControl::Start() {
    ResizeUI();
    groupIndex = ChosenTeam::Index();
    // Cleared before the team is checked, so that no old messages remain when the view opens
    // without one.
    messages.Clear(messagelist);
    if (!ChosenTeam::At(groupIndex)) {
        engine::Log::Warning("teams", "the team chat opened without its team");
        return;
    }
    ResetGroupName();
    RequestMessages();
    ShowLoading();
}

void GroupMessageControl::Update() {
    KeyControl();
}

void GroupMessageControl::OnDestroy() {
    Instance.Clear(this);
    CommunityViews::groupMessage.Clear(this);
}

void GroupMessageControl::RequestMessages() {
    const CommunityViews::GroupInfo* team = ChosenTeam::At(groupIndex);
    AppPhp* php = AppPhp::Require("GroupMessageControl");
    if (team && php)
        messages.Request(
            php->GetUserGroupMessage(team->id, messages.startIndex, messages.count, messages.addtime));
}

void GroupMessageControl::ShowCommentList() {
    // An empty list has no first message to take the time from, and front() on it would be
    // undefined; the anchor is then left alone.
    if (!messagelist.empty())
        messages.TakeAnchor(messagelist.front().addtime);
    messages.BuildRows(messagelist.size(), [](engine::GameObject& row, std::size_t index) {
        if (auto* item = row.GetComponent<GroupMessageItem>())
            item->SetItem(index);
    });
    messages.RelayNextFrame();
}

void GroupMessageControl::UpdateCommentList() {
    // Must move before the request, which reads it: with a count of 10, a startIndex of 10 becomes
    // 20. Further pages load without the loading display.
    messages.startIndex += messages.count;
    RequestMessages();
}

void GroupMessageControl::SendMessage() {
    // A missing input counts as empty text and ends in the same prompt. Only a truly empty string
    // is refused; spaces alone are sent.
    const std::string text = messageInput ? messageInput->value() : "";
    if (text.empty()) {
        if (TipsControl* tips = TipsControl::Instance.get())
            tips->ShowTips(ConstString::PleaseInput, ConstString::Ensure);
        return;
    }
    const CommunityViews::GroupInfo* team = ChosenTeam::At(groupIndex);
    AppPhp* php = AppPhp::Require("GroupMessageControl");
    if (!team || !php)
        return;
    // The typed text stays in the input until SendSuccess, so it is not lost if the send fails.
    StartRoutine(php->SendGroupMessage(team->id, text));
    ShowLoading();
}

void GroupMessageControl::SendSuccess() {
    if (messageInput)
        messageInput->SetValue("");
    // Clear comes before the request because RequestMessages takes its paging values from the same
    // list.
    messages.Clear(messagelist);
    RequestMessages();
    ShowLoading();
}

// If the team is gone, the title keeps its last text.
void GroupMessageControl::ResetGroupName() {
    const CommunityViews::GroupInfo* team = ChosenTeam::At(groupIndex);
    if (team && titleLabel)
        titleLabel->SetText(ChosenTeam::Title(*team));
}

void ReleaseGroupMessageButton::DoOnClick() {
    if (GroupMessageControl* view = GroupMessageControl::Instance.get())
        view->SendMessage();
}

}  // namespace teams
