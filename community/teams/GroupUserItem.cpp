/*
 * Fills one member tile from the detail view's user list; without that view, or with an index past
 * the list's end, the tile keeps its index and contents unchanged.
 */
#include "community/teams/GroupUserItem.h"

#include "community/teams/GroupDetailControl.h"
#include "community/teams/TeamParts.h"

namespace teams {

void GroupUserItem::SetItem(std::size_t tileIndex) {
    const GroupDetailControl* view = GroupDetailControl::Instance.get();
    if (!view || tileIndex >= view->userlist.size())
        return;
    index = tileIndex;
    const CommunityViews::UserInfo& member = view->userlist[index];
    TeamParts::ShowHead(*this, headTexture.get(), member.headurl);
    if (nameLabel)
        nameLabel->SetText(member.name);
}

}  // namespace teams
