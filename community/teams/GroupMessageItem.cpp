/*
 * Fills a chat row by copying its position and showing that message's head picture and texts.
 */
#include "community/teams/GroupMessageItem.h"

#include "community/teams/GroupMessageControl.h"
#include "community/teams/TeamParts.h"

namespace teams {

void GroupMessageItem::SetItem(std::size_t rowIndex) {
    const GroupMessageControl* view = GroupMessageControl::Instance.get();
    // Without the view or a matching message, the row keeps its former content.
    if (!view || rowIndex >= view->messagelist.size())
        return;
    index = rowIndex;
    const CommunityViews::CommentInfo& message = view->messagelist[index];
    TeamParts::ShowHead(*this, headTexture.get(), message.headurl);
    ShowTexts(message);
}

}  // namespace teams
