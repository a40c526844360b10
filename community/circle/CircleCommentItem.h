#pragma once
// One comment row of the post detail: the author's head picture, name, the time (date and
// minutes) and the comment.

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"

namespace circle {

class CircleCommentItem : public engine::Component {
public:
    std::size_t index = 0;
    // Wired in the row template.
    engine::Ref<engine::UITexture> headTexture;
    engine::Ref<engine::UILabel> nameLabel;
    engine::Ref<engine::UILabel> timeLabel;
    engine::Ref<engine::UILabel> contentLabel;

    // Fills the row from the detail's comment at `index`.
    void SetItem(std::size_t index);
};

}  // namespace circle
