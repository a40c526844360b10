#pragma once
// The rename of a team, opened over its detail: the name input starts with the name the detail
// shows; an empty name is refused with a tip, an unchanged one goes back without a request, and an
// accepted one shows at once in the team's row, the chat's title and the detail.

#include <string>

#include "app/backend/CommunityViews.h"
#include "app/kit/BaseView.h"
#include "app/kit/KelvoButtonBase.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"

namespace teams {

class UpdateGroupControl : public BaseView, public CommunityViews::UpdateGroup {
public:
    static inline engine::InstanceSlot<UpdateGroupControl> Instance;

    // Wired in the template.
    engine::Ref<engine::UILabel> titleLabel;
    engine::Ref<engine::UIInput> nameInput;

    std::string groupname;
    std::string lastgroupname;

    void SaveGroupInfo();
    void SaveSuccess() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

// Saves the typed name.
class SaveGroupInfoButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

}  // namespace teams
