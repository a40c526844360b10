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
#include "engine/ui/UIPanel.h"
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
    GameObject& bar = ViewBuilder::Node("CommentInput", table);
    ViewBuilder::Sprite(bar, "item_bg", CircleParts::kRowWidth, 140, 1);
    view.contentInput =
        &ViewParts::Input(bar.transform(), "ContentInput", Vector3(-110, 0, 0), "说点什么吧", 740);
    ViewParts::Button(bar.transform(), "ReleaseCommentButton", Vector3(380, 0, 0), "发送", 200)
        .AddComponent<ReleaseCommentButton>();
}

GameObject& BuildView(Transform* parent) {
    GameObject& root = GameObject::Create(CircleTemplates::circleDetailView, parent);
    auto& view = root.AddComponent<CircleDetailControl>();
    Transform& content = ViewParts::Frame(view, "personal_bg");
    ViewParts::TitleBar(view, content, "详情");

    GameObject& area = ViewBuilder::Node("ScrollView", content, Vector3(0, -60, 0));
    auto& panel = area.AddComponent<engine::UIPanel>();
    panel.SetClipping(engine::UIPanel::Clipping::SoftClip);
    panel.SetBaseClipRegion(Vector2(0, 0), Vector2(kListWidth, kListHeight));
    panel.SetDepth(1);
    auto& scroll = area.AddComponent<engine::UIScrollView>();
    scroll.SetMovement(engine::UIScrollView::Movement::Vertical);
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
