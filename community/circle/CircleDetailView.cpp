// The design data of the post detail: the title bar with its back control, one clipped scrolling
// area holding the comment table (its first two children the post block and the comment input,
// then the comment rows), which loads more comments when it is dragged past its end, and the
// picture viewer.

#include "app/kit/ScrollViewControl.h"
#include "app/kit/ViewBuilder.h"
#include "app/views/ViewParts.h"
#include "community/circle/CircleDetailControl.h"
#include "community/circle/CircleParts.h"
#include "community/circle/CircleScenes.h"
#include "engine/core/Templates.h"
#include "engine/ui/UITable.h"

namespace circle {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

constexpr int kListWidth = 1040;
constexpr int kListHeight = 1640;

void BuildCommentInput(CircleDetailControl& view, Transform& table) {
    ViewParts::SendBar bar =
        ViewParts::InputBar(table, "CommentInput", Vector3::zero(), "ContentInput", "ReleaseCommentButton");
    view.contentInput = &bar.input;
    bar.button.AddComponent<ReleaseCommentButton>();
}

GameObject& BuildView(Transform* parent) {
    GameObject& root = GameObject::Create(CircleTemplates::circleDetailView, parent);
    auto& view = root.AddComponent<CircleDetailControl>();
    Transform& content = ViewParts::Frame(view, "personal_bg");
    ViewParts::TitleBar(view, content, "详情");

    auto& scroll = ViewParts::ScrollArea(content, "ScrollView", Vector3(0, -60, 0), kListWidth, kListHeight);
    GameObject& area = scroll.gameObject();
    view.scrollview = &scroll;
    auto& more = area.AddComponent<ScrollViewControl>();
    more.scrollView = &scroll;
    more.events.Add(view, "UpdateCommentList");

    GameObject& table = ViewBuilder::Node("CommentList", area.transform(), Vector3(0, kListHeight / 2.f, 0));
    table.AddComponent<engine::UITable>().SetPadding(Vector2(0, 8));
    GameObject& post = ViewBuilder::Node("PostBlock", table.transform());
    CircleParts::PostBlock(post.transform(), view.body, view, "ShowTexture");
    CircleParts::AnchoredBackground(post.transform(), *view.body.headTexture, *view.body.commentWidget, 25);
    BuildCommentInput(view, table.transform());
    view.commentParent = &table;
    view.commentItem = CircleTemplates::commentItem;

    view.showTexture = &CircleParts::Viewer(view);
    return root;
}

}  // namespace

void RegisterCircleDetailView() {
    engine::Templates::Register(CircleTemplates::circleDetailView, &BuildView);
}

}  // namespace circle
