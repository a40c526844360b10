#pragma once
// The creation of a team, in two steps: a name, then a pick of members from the other users (a
// grid of rows with a toggle each, narrowed by a text search that keeps every choice). The chosen
// ids start with the creator's own; the create button is enabled for minPeopleCount to
// maxPeopleCount ids, the creator counted, and its caption tells how many are chosen.

#include <string>
#include <vector>

#include "app/backend/CommunityViews.h"
#include "app/kit/BaseView.h"
#include "app/kit/KelvoButtonBase.h"
#include "app/kit/PagedList.h"
#include "community/teams/CreateGroupButton.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIScrollView.h"

namespace teams {

class NewGroupControl : public BaseView, public CommunityViews::NewGroup {
public:
    using UserInfo = CommunityViews::UserInfo;

    static inline engine::InstanceSlot<NewGroupControl> Instance;

    int minPeopleCount = 2;
    int maxPeopleCount = 30;
    // Wired in the template.
    engine::Ref<engine::GameObject> createNameView;
    engine::Ref<engine::UIInput> nameInput;
    engine::Ref<engine::UIInput> searchInput;
    engine::Ref<CreateGroupButton> createButton;
    engine::Ref<engine::UIScrollView> scrollview;
    engine::Ref<engine::GameObject> listParent;
    std::string userItem;

    std::string groupName;
    std::string userids;
    std::vector<std::string> useridslist;
    // The user rows.
    PagedList users;

    void CheckGroupName();
    void ShowUserList() override;
    void SelectUser(std::size_t index, bool select);
    void CreateGroup();
    void CreateSuccess() override;
    void OnSearchUser(const std::string& searchContent);

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The search input's change list: searches its text.
    void OnSearchInputChange();
};

// Takes the typed name and goes on to the pick of members.
class CheckGroupNameButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

}  // namespace teams
