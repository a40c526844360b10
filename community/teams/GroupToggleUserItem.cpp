/*
 * Fills a row from NewGroupControl's userlist and keeps its index, which a toggle change later
 * reports to SelectUser together with the new state.
 */
#include "community/teams/GroupToggleUserItem.h"

#include "community/teams/NewGroupControl.h"
#include "community/teams/TeamParts.h"

namespace teams {

void GroupToggleUserItem::RegisterMethods(engine::MethodTable& table) {
    // The toggle's change list reaches the private handler through this string.
    table.Add("OnToggleChange", &GroupToggleUserItem::OnToggleChange);
}

void GroupToggleUserItem::SetItem(std::size_t rowIndex) {
    const NewGroupControl* view = NewGroupControl::Instance.get();
    if (!view || rowIndex >= view->userlist.size())
        return;
    // Stored only after the range check, so a refused call leaves the former index.
    index = rowIndex;
    const CommunityViews::UserInfo& user = view->userlist[index];
    TeamParts::ShowHead(*this, headTexture.get(), user.headurl);
    if (nameLabel)
        nameLabel->SetText(user.name);
}

void GroupToggleUserItem::SelectChange(bool selected) {
    if (NewGroupControl* view = NewGroupControl::Instance.get())
        view->SelectUser(index, selected);
}

void GroupToggleUserItem::OnToggleChange() {
    if (selectToggle)
        SelectChange(selectToggle->value());
}

}  // namespace teams
