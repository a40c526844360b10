#pragma once
// One comment row of the post detail, filled from the detail's comments.

#include <cstddef>

#include "app/views/CommentRow.h"

namespace circle {

class CircleCommentItem : public CommentRow {
public:
    // Fills the row from the detail's comment at `index`.
    void SetItem(std::size_t index);
};

}  // namespace circle
