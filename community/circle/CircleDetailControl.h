#pragma once
// The detail of one post, opened over the community view: the post in full (read from the
// community view's list, never copied), its comments page by page under the post block and the
// comment input (the comment container's first two children), a new comment, and the picture full
// screen. After a comment is accepted the post's count grows by one here and on its row, and the
// comments are loaded again in one page of the new count.

#include <cstddef>
#include <string>

#include "app/backend/CommunityViews.h"
#include "app/kit/BaseView.h"
#include "app/kit/GenericButtons.h"
#include "app/kit/PagedList.h"
#include "community/circle/PostBody.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"

namespace circle {

class CircleDetailControl : public BaseView, public CommunityViews::CircleDetail {
public:
    using CommentInfo = CommunityViews::CommentInfo;

    // The detail's offsets of the emoticon strip and comment bar.
    static constexpr PostBody::Offsets kOffsets{.commentTopBelowEmoticons = -120,
                                                .commentTopBelowPicture = -330};
    // The container's children that are not comments: the post block and the comment input.
    static constexpr std::size_t kFixedChildren = 2;

    static inline engine::InstanceSlot<CircleDetailControl> Instance;

    // Wired in the template.
    engine::Ref<engine::UIScrollView> scrollview;
    PostBody body;
    engine::Ref<engine::UITexture> showTexture;
    engine::Ref<engine::UIInput> contentInput;
    engine::Ref<engine::GameObject> commentParent;
    std::string commentItem;

    std::size_t circleIndex = 0;
    // The comment pages: startIndex, count (10) and addtime are the paging index, page size and
    // anchor of the comments.
    PagedList comments;

    // The post shown, in the community view's list; none once that list lost it.
    [[nodiscard]] const CommunityViews::SocialCircleInfo* post() const;

    void SendComment();
    void SendSuccess() override;
    void ShowCommentList() override;
    void UpdateCommentList();
    void ShowTexture();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RequestComments(std::int32_t start, std::int32_t count);
};

// Sends the typed comment.
class ReleaseCommentButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

}  // namespace circle
