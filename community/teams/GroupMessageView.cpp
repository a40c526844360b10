// The design data of the team chat: the title bar with its back control and the detail button,
// one clipped scrolling area holding the message table, which loads the next page when it is
// dragged past its end, and the input with its send button at the bottom; and the message row.

#include "app/kit/GenericButtons.h"
#include "app/kit/ScrollViewControl.h"
#include "app/kit/ViewBuilder.h"
#include "app/views/CommentRow.h"
#include "app/views/ViewParts.h"
#include "community/teams/GroupMessageControl.h"
#include "community/teams/GroupMessageItem.h"
#include "community/teams/TeamsScenes.h"
#include "engine/core/Templates.h"
#include "engine/ui/UITable.h"

namespace teams {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

constexpr int kListWidth = 1040;
constexpr int kListHeight = 1480;

void BuildDetailButton(Transform& titleBar) {
    ViewParts::Button(titleBar, "DetailButton", Vector3(430, 0, 0), "详情", 180)
        .AddComponent<ChangeViewButton>()
        .nextView = TeamsTemplates::groupDetailView;
}

void BuildInputBar(GroupMessageControl& view, Transform& content) {
    ViewParts::SendBar bar = ViewParts::InputBar(content, "InputBar", Vector3(0, -860, 0), "MessageInput",
                                                 "ReleaseGroupMessageButton");
    view.messageInput = &bar.input;
    bar.button.AddComponent<ReleaseGroupMessageButton>();
}

GameObject& BuildView(Transform* parent) {
    GameObject& root = GameObject::Create(TeamsTemplates::groupMessageView, parent);
    auto& view = root.AddComponent<GroupMessageControl>();
    Transform& content = ViewParts::Frame(view, "personal_bg");
    view.titleLabel = &ViewParts::TitleBar(view, content, "");
    view.titleLabel->SetMarkupEnabled(false);
    BuildDetailButton(*content.Find("TitleBar"));

    engine::UIScrollView& scroll =
        ViewParts::ScrollArea(content, "ScrollView", Vector3(0, 60, 0), kListWidth, kListHeight);
    view.scrollview = &scroll;
    auto& more = scroll.gameObject().AddComponent<ScrollViewControl>();
    more.scrollView = &scroll;
    more.events.Add(view, "UpdateCommentList");
    GameObject& table =
        ViewBuilder::Node("MessageList", scroll.transform(), Vector3(0, kListHeight / 2.f, 0));
    table.AddComponent<engine::UITable>().SetPadding(Vector2(0, 8));
    view.messageParent = &table;
    view.messageItem = TeamsTemplates::messageItem;

    BuildInputBar(view, content);
    return root;
}

GameObject& BuildMessageRow(Transform* parent) {
    GameObject& row = GameObject::Create(TeamsTemplates::messageItem, parent);
    CommentRow::Build<GroupMessageItem>(row);
    return row;
}

}  // namespace

void RegisterGroupMessageView() {
    engine::Templates::Register(TeamsTemplates::groupMessageView, &BuildView);
    engine::Templates::Register(TeamsTemplates::messageItem, &BuildMessageRow);
}

}  // namespace teams
