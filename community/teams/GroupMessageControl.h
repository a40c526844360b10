#pragma once
// The chat of one team, opened over the community view: the title (the team's name and size),
// the team's messages page by page (the next page when the list is dragged past its end), and a
// new message, after which the messages are loaded again from the first page with a fresh anchor
// so that the new one is listed. A button of the title bar opens the team's detail.

#include <cstdint>
#include <string>

#include "app/backend/CommunityViews.h"
#include "app/kit/BaseView.h"
#include "app/kit/KelvoButtonBase.h"
#include "app/kit/PagedList.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"

namespace teams {

class GroupMessageControl : public BaseView, public CommunityViews::GroupMessage {
public:
    using CommentInfo = CommunityViews::CommentInfo;

    static inline engine::InstanceSlot<GroupMessageControl> Instance;

    // Wired in the template.
    engine::Ref<engine::UILabel> titleLabel;
    engine::Ref<engine::UIInput> messageInput;
    engine::Ref<engine::UIScrollView> scrollview;
    engine::Ref<engine::GameObject> messageParent;
    std::string messageItem;

    std::size_t groupIndex = 0;
    // The message pages: startIndex, count (10) and addtime are the paging index, page size and
    // anchor of the messages.
    PagedList messages;

    void SendMessage();
    void SendSuccess() override;
    void ShowCommentList() override;
    void UpdateCommentList();
    // The title again from the team's entry (after a rename).
    void ResetGroupName();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RequestMessages();
};

// Sends the typed message.
class ReleaseGroupMessageButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

}  // namespace teams
