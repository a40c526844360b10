#pragma once
// One message row of the team chat, filled from the chat's messages.

#include <cstddef>

#include "app/views/CommentRow.h"

namespace teams {

class GroupMessageItem : public CommentRow {
public:
    // Fills the row from the chat's message at `index`.
    void SetItem(std::size_t index);
};

}  // namespace teams
