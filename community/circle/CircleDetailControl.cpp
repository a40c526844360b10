/*
 * Runs the detail of one post: Start takes the post's index from the community view, requests the
 * first comments and fills the body, and ShowCommentList builds rows from what commentlist holds
 * by then. The post stays in the community view's list and is looked up through post() at each
 * use, so every step that needs it first checks that it is still there. Sending a comment only
 * starts the request; SendSuccess then raises the count and loads the comments afresh.
 */
#include "community/circle/CircleDetailControl.h"

#include "app/backend/AppPhp.h"
#include "app/kit/TipsControl.h"
#include "app/state/ConstString.h"
#include "community/circle/CircleCommentItem.h"
#include "community/circle/PictureViewer.h"
#include "community/circle/SocialCircleControl.h"
#include "engine/core/Log.h"
#include "engine/text/NumberFormat.h"

namespace circle {
namespace {

void ShowLoading() {
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->ShowDataLoading();
}

}  // namespace

void CircleDetailControl::RegisterMethods(engine::MethodTable& table) {
    BaseView::RegisterMethods(table);
    // Events find these methods by name: the view's template gives "UpdateCommentList" to the
    // scroll area and "ShowTexture" to the picture, so a name changed here must change there too.
    table.Add("SendComment", &CircleDetailControl::SendComment);
    table.Add("UpdateCommentList", &CircleDetailControl::UpdateCommentList);
    table.Add("ShowTexture", &CircleDetailControl::ShowTexture);
}

void CircleDetailControl::Awake() {
    if (!Instance)
        Instance.Set(this);
    CommunityViews::circleDetail.Set(this);
    comments.Attach(*this, commentParent.get(), commentItem, "SocialCircleItem", kFixedChildren,
                    scrollview.get());
}

void CircleDetailControl::Start() {
    ResizeUI();
    if (const SocialCircleControl* community = SocialCircleControl::Instance.get())
        circleIndex = community->detailIndex;
    comments.Clear(commentlist);
    const CommunityViews::SocialCircleInfo* shown = post();
    if (!shown) {
        engine::Log::Warning("circle", "the post detail opened without its post");
        return;
    }
    RequestComments(0, comments.count);
    ShowLoading();
    body.Fill(*this, *shown, std::string::npos);
    StartRoutine(body.ResetDetailPosition(*shown, kOffsets));
}

void CircleDetailControl::Update() {
    KeyControl();
}

void CircleDetailControl::OnDestroy() {
    Instance.Clear(this);
    CommunityViews::circleDetail.Clear(this);
}

// The pointer leads into the community view's vector and holds only until that list changes, so
// callers fetch it anew instead of keeping it. An index past the end gives null.
const CommunityViews::SocialCircleInfo* CircleDetailControl::post() const {
    const SocialCircleControl* community = SocialCircleControl::Instance.get();
    if (!community || circleIndex >= community->circlelist.size())
        return nullptr;
    return &community->circlelist[circleIndex];
}

void CircleDetailControl::RequestComments(std::int32_t start, std::int32_t count) {
    const CommunityViews::SocialCircleInfo* shown = post();
    AppPhp* php = AppPhp::Require("CircleDetailControl");
    if (shown && php)
        comments.Request(php->GetSocialCircleComment(shown->id, start, count, comments.addtime));
}

void CircleDetailControl::ShowCommentList() {
    // front() needs a non-empty list; an empty one skips the anchor and still goes on to
    // BuildRows, with zero rows.
    if (!commentlist.empty())
        comments.TakeAnchor(commentlist.front().addtime);
    comments.BuildRows(commentlist.size(), [](engine::GameObject& row, std::size_t index) {
        if (auto* item = row.GetComponent<CircleCommentItem>())
            item->SetItem(index);
    });
    comments.RelayNextFrame();
}

void CircleDetailControl::UpdateCommentList() {
    // The start moves before the request: with a page size of 10, a start of 0 becomes 10, and the
    // request asks for 10 comments from there.
    comments.startIndex += comments.count;
    RequestComments(comments.startIndex, comments.count);
}

void CircleDetailControl::SendComment() {
    const std::string text = contentInput ? contentInput->value() : "";
    TipsControl* tips = TipsControl::Instance.get();
    if (text.empty()) {
        if (tips)
            tips->ShowTips(ConstString::PleaseInput, ConstString::Ensure);
        return;
    }
    const CommunityViews::SocialCircleInfo* shown = post();
    AppPhp* php = AppPhp::Require("CircleDetailControl");
    if (!shown || !php)
        return;
    // The typed text stays in the input until SendSuccess empties it, so a comment that is not
    // accepted need not be typed again.
    StartRoutine(php->CommentCircle(shown->id, text));
    ShowLoading();
}

void CircleDetailControl::SendSuccess() {
    const CommunityViews::SocialCircleInfo* shown = post();
    if (!shown)
        return;
    // A count that is no whole number counts as none.
    const int count = engine::text::ParseInt(shown->commentCount, 0) + 1;
    // A stored count of "12" gives "13" here and a request for 13 comments from 0 below; a text
    // that is no number gives 1.
    const std::string countText = std::to_string(count);
    if (body.commentLabel)
        body.commentLabel->SetText(countText);
    if (SocialCircleControl* community = SocialCircleControl::Instance.get())
        community->UpdateCircleComments(circleIndex, countText);
    if (contentInput)
        contentInput->SetValue("");
    comments.Clear(commentlist);
    RequestComments(0, count);
    ShowLoading();
}

void CircleDetailControl::ShowTexture() {
    if (body.contentTexture)
        PictureViewer::Show(showTexture.get(), body.contentTexture->picture());
}

void ReleaseCommentButton::DoOnClick() {
    if (CircleDetailControl* view = CircleDetailControl::Instance.get())
        view->SendComment();
}

}  // namespace circle
