#pragma once
// The detail of one team, opened over its chat: the team's name, its members as a grid of tiles,
// the rename (offered to the team's owner only) and leaving the team, which takes the chat off the
// back stack and returns to the community view.

#include <cstddef>
#include <string>

#include "app/backend/CommunityViews.h"
#include "app/kit/BaseView.h"
#include "app/kit/KelvoButtonBase.h"
#include "app/kit/PagedList.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

namespace teams {

class GroupDetailControl : public BaseView, public CommunityViews::GroupDetail {
public:
    using UserInfo = CommunityViews::UserInfo;

    static inline engine::InstanceSlot<GroupDetailControl> Instance;

    // Wired in the template.
    engine::Ref<engine::UILabel> groupnameLabel;
    engine::Ref<engine::GameObject> updateNameButton;
    std::string updateNameView;
    engine::Ref<engine::GameObject> listParent;
    std::string userItem;

    std::size_t groupIndex = 0;
    // The member tiles.
    PagedList members;

    void ShowGroupDetail(const std::string& ownerid) override;
    void QuitSuccess() override;
    void UpdateGroupName();
    // The team's name again from its entry (after a rename).
    void ResetGroupName();
    void QuitGroup();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

// Opens the rename view.
class UpdateGroupNameButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

// Leaves the team, without asking.
class QuitGroupButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

}  // namespace teams
