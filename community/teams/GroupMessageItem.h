#pragma once
// One message row of the team chat: the author's head picture, name, the time (date and minutes)
// and the message.

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"

namespace teams {

class GroupMessageItem : public engine::Component {
public:
    // The date and the minutes of a message's time stamp.
    static constexpr std::size_t kTimeLength = 16;

    std::size_t index = 0;
    // Wired in the row template.
    engine::Ref<engine::UITexture> headTexture;
    engine::Ref<engine::UILabel> nameLabel;
    engine::Ref<engine::UILabel> timeLabel;
    engine::Ref<engine::UILabel> contentLabel;

    // Fills the row from the chat's message at `index`.
    void SetItem(std::size_t index);
};

}  // namespace teams
