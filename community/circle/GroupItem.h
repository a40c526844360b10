#pragma once
// One team row of the community view's teams tab: the team's name, size and message count, and
// the mark of new messages, which opening the team's chat hides.

#include <cstddef>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

namespace circle {

class GroupItem : public engine::Component {
public:
    std::size_t index = 0;
    // Wired in the row template.
    engine::Ref<engine::UILabel> nameLabel;
    engine::Ref<engine::UILabel> peopleLabel;
    engine::Ref<engine::UILabel> msgLabel;
    engine::Ref<engine::GameObject> newtips;

    // Whether a new-message count asks for the mark: a whole number above 0 ("3", "25"); "0",
    // "00", "-1", "" and texts that are no number do not.
    [[nodiscard]] static bool HasNewMessages(const std::string& newMsgCount);

    // Fills the row from the community view's team at `index`.
    void SetItem(std::size_t index);
    void LookGroupMessage();
};

}  // namespace circle
