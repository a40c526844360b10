/*
 * Fills a comment row from the open detail's list, leaving it untouched without a detail or past
 * the list's end.
 */
#include "community/circle/CircleCommentItem.h"

#include "community/circle/CircleDetailControl.h"
#include "community/circle/PostBody.h"

namespace circle {

void CircleCommentItem::SetItem(std::size_t rowIndex) {
    const CircleDetailControl* view = CircleDetailControl::Instance.get();
    if (!view || rowIndex >= view->commentlist.size())
        return;
    // Stored after the bounds check, so a refused call keeps the old index.
    index = rowIndex;
    const CommunityViews::CommentInfo& comment = view->commentlist[index];
    PostBody::ShowHead(*this, headTexture.get(), comment.headurl);
    ShowTexts(comment);
}

}  // namespace circle
