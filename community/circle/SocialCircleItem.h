#pragma once
// One post row of the community view: the post's body (PostBody) with its like sprite and count
// and, on the user's own posts, the delete button. The row shows `circlelist[index]` of the
// community view and lays itself out again one frame after it was filled.

#include <cstddef>

#include "community/circle/PostBody.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace circle {

class SocialCircleItem : public engine::Component {
public:
    static constexpr const char* kLiked = "dianzan1";
    static constexpr const char* kNotLiked = "dianzan";
    // The post row's offsets of the emoticon strip and comment bar.
    static constexpr PostBody::Offsets kOffsets{};

    std::size_t index = 0;
    // Wired in the row template.
    PostBody body;
    engine::Ref<engine::UISprite> likeSprite;
    engine::Ref<engine::UILabel> likeLabel;
    engine::Ref<engine::GameObject> deleteButton;

    // Fills the row from the community view's post at `index`.
    void SetItem(std::size_t index);
    void ShowLikes(const std::string& likes, bool liked) const;
    void ShowCommentCount(const std::string& count) const;
    // The picture's click: the picture full screen.
    void ShowTexture();
    void ToDetailView();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
};

}  // namespace circle
