#pragma once
// One selectable user of the new-team view: the user's head picture, name and a toggle whose
// change chooses the user or takes the choice back.

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"

namespace teams {

class GroupToggleUserItem : public engine::Component {
public:
    std::size_t index = 0;
    // Wired in the row template.
    engine::Ref<engine::UIToggle> selectToggle;
    engine::Ref<engine::UITexture> headTexture;
    engine::Ref<engine::UILabel> nameLabel;

    // Fills the row from the new-team view's user at `index`.
    void SetItem(std::size_t index);
    void SelectChange(bool selected);

protected:
    void RegisterMethods(engine::MethodTable& table) override;

private:
    // The toggle's change list: passes its state on.
    void OnToggleChange();
};

}  // namespace teams
