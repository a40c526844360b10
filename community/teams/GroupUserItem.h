#pragma once
// One member tile of the team detail: the member's head picture and name.

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"

namespace teams {

class GroupUserItem : public engine::Component {
public:
    std::size_t index = 0;
    // Wired in the tile template.
    engine::Ref<engine::UITexture> headTexture;
    engine::Ref<engine::UILabel> nameLabel;

    // Fills the tile from the detail's member at `index`.
    void SetItem(std::size_t index);
};

}  // namespace teams
