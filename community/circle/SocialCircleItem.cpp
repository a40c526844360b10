/*
 * Fills a post row from the community view's list and sends its clicks back to that view. SetItem
 * stores the index that later clicks use, so it has to run before the row is usable. Likes and
 * comment counts can then change on their own without refilling the row.
 */
#include "community/circle/SocialCircleItem.h"

#include "app/state/AppGlobal.h"
#include "community/circle/SocialCircleControl.h"

namespace circle {

void SocialCircleItem::RegisterMethods(engine::MethodTable& table) {
    engine::Component::RegisterMethods(table);
    table.Add("ShowTexture", &SocialCircleItem::ShowTexture);
    table.Add("ToDetailView", &SocialCircleItem::ToDetailView);
}

void SocialCircleItem::SetItem(std::size_t rowIndex) {
    const SocialCircleControl* view = SocialCircleControl::Instance.get();
    if (!view || rowIndex >= view->circlelist.size())
        return;
    // Stored after the range check, so a bad index leaves the row on its former post.
    index = rowIndex;
    const CommunityViews::SocialCircleInfo& post = view->circlelist[index];
    body.Fill(*this, post, PostBody::kRowTimeLength);
    ShowLikes(post.likeCount, post.ilike);
    // Set in both directions, so a refilled row also loses the button.
    if (deleteButton)
        deleteButton->SetActive(post.userid == AppGlobal::userid);
    // Started last, since the layout depends on the text filled in above.
    StartRoutine(body.ResetDetailPosition(post, kOffsets));
}

void SocialCircleItem::ShowLikes(const std::string& likes, bool liked) const {
    if (likeLabel)
        likeLabel->SetText(likes);
    if (likeSprite)
        likeSprite->SetSpriteName(liked ? kLiked : kNotLiked);
}

void SocialCircleItem::ShowCommentCount(const std::string& count) const {
    if (body.commentLabel)
        body.commentLabel->SetText(count);
}

void SocialCircleItem::ShowTexture() {
    if (SocialCircleControl* view = SocialCircleControl::Instance.get(); view && body.contentTexture)
        view->ShowTexture(body.contentTexture->picture());
}

void SocialCircleItem::ToDetailView() {
    if (SocialCircleControl* view = SocialCircleControl::Instance.get())
        view->LookCircle(index);
}

}  // namespace circle
