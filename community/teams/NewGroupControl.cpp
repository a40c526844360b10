/*
 * Takes a new team from the typed name to the finished request. Start resets the choices and asks
 * for the users, ShowUserList builds a row for each of them, and SelectUser keeps the chosen ids
 * and the create button in step. A row's index is also its user's index in userlist; the search
 * and SelectUser both depend on that. CreateGroup sends the name and the ids, and CreateSuccess
 * reports the new team and goes back.
 */
#include "community/teams/NewGroupControl.h"

#include <algorithm>

#include "app/backend/AppPhp.h"
#include "app/kit/TipsControl.h"
#include "app/state/AppGlobal.h"
#include "app/state/ConstString.h"
#include "community/teams/GroupToggleUserItem.h"

namespace teams {
namespace {

void ShowLoading() {
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->ShowDataLoading();
}

std::string Joined(const std::vector<std::string>& ids) {
    std::string joined;
    // The comma goes in front of an id once something has been joined: "7" and "12" give "7,12",
    // and an empty list gives an empty string.
    for (const std::string& id : ids) joined += (joined.empty() ? "" : ",") + id;
    return joined;
}

}  // namespace

void NewGroupControl::RegisterMethods(engine::MethodTable& table) {
    BaseView::RegisterMethods(table);
    table.Add("CheckGroupName", &NewGroupControl::CheckGroupName);
    table.Add("CreateGroup", &NewGroupControl::CreateGroup);
    // The view's template adds this handler to the search input by the same string, so the two
    // names must stay equal.
    table.Add("OnSearchInputChange", &NewGroupControl::OnSearchInputChange);
}

void NewGroupControl::Awake() {
    // A view that already holds Instance keeps it, while the CommunityViews slot below is set
    // without a check.
    if (!Instance)
        Instance.Set(this);
    CommunityViews::newGroup.Set(this);
    users.Attach(*this, listParent.get(), userItem, "UserItem", 0, scrollview.get());
}

void NewGroupControl::Start() {
    ResizeUI();
    groupName.clear();
    userids.clear();
    users.Clear(userlist);
    useridslist = {AppGlobal::userid};
    if (createNameView)
        createNameView->SetActive(true);
    AppPhp* php = AppPhp::Require("NewGroupControl");
    if (!php)
        return;
    users.Request(php->GetTotalUserInfo());
    ShowLoading();
}

void NewGroupControl::Update() {
    KeyControl();
}

void NewGroupControl::OnDestroy() {
    Instance.Clear(this);
    CommunityViews::newGroup.Clear(this);
}

void NewGroupControl::CheckGroupName() {
    // A missing input counts as an empty name, so the name step stays up and the tip shows.
    groupName = nameInput ? nameInput->value() : "";
    if (groupName.empty()) {
        if (TipsControl* tips = TipsControl::Instance.get())
            tips->ShowTips(ConstString::GroupError, ConstString::Ensure);
        return;
    }
    if (createNameView)
        createNameView->SetActive(false);
}

void NewGroupControl::ShowUserList() {
    users.BuildRows(userlist.size(), [](engine::GameObject& row, std::size_t index) {
        if (auto* item = row.GetComponent<GroupToggleUserItem>())
            item->SetItem(index);
    });
    users.RelayNextFrame();
}

void NewGroupControl::SelectUser(std::size_t index, bool select) {
    if (index >= userlist.size())
        return;
    const std::string& id = userlist[index].userid;
    // Looking the id up first keeps it in the list at most once, so a repeated call with the same
    // state changes nothing.
    const auto listed = std::find(useridslist.begin(), useridslist.end(), id);
    if (select && listed == useridslist.end())
        useridslist.push_back(id);
    else if (!select && listed != useridslist.end())
        useridslist.erase(listed);
    const int chosen = static_cast<int>(useridslist.size());
    // With the default limits of 2 and 30, the creator alone gives "1/30" and a disabled button,
    // one pick gives "2/30" and enables it, and 31 ids would disable it again.
    if (createButton)
        createButton->SetButton(minPeopleCount <= chosen && chosen <= maxPeopleCount,
                                std::to_string(chosen) + "/" + std::to_string(maxPeopleCount));
}

void NewGroupControl::CreateGroup() {
    if (static_cast<int>(useridslist.size()) < minPeopleCount)
        return;
    userids = Joined(useridslist);
    AppPhp* php = AppPhp::Require("NewGroupControl");
    if (!php)
        return;
    StartRoutine(php->CreateGroup(groupName, useridslist));
    ShowLoading();
}

void NewGroupControl::CreateSuccess() {
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->ShowTips(ConstString::CreateSuccess, ConstString::Ensure);
    if (CommunityViews::SocialCircle* community = CommunityViews::socialCircle.get())
        community->JudgeRefreshGroup();
    Back();
}

void NewGroupControl::OnSearchUser(const std::string& searchContent) {
    users.ResetScroll();
    // Rows are only switched on or off, so their indexes stay valid. The match is a plain
    // substring with case counted: "an" finds "Dana" but not "Anna".
    for (std::size_t i = 0; i < userlist.size(); ++i)
        if (engine::GameObject* row = users.Row(i))
            row->SetActive(searchContent.empty() ||
                           userlist[i].name.find(searchContent) != std::string::npos);
    users.RequestRelay();
}

void NewGroupControl::OnSearchInputChange() {
    OnSearchUser(searchInput ? searchInput->value() : "");
}

void CheckGroupNameButton::DoOnClick() {
    if (NewGroupControl* view = NewGroupControl::Instance.get())
        view->CheckGroupName();
}

}  // namespace teams
