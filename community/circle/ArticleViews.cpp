// The design data of the article view (the title bar and a clipped scrolling area with the long
// picture hanging from its top) and of the stand-alone article list.

#include "app/kit/ViewBuilder.h"
#include "app/views/ViewParts.h"
#include "community/circle/CircleScenes.h"
#include "community/circle/ClassArticleControl.h"
#include "community/circle/ClassControl.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIDragScrollView.h"

namespace circle {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

constexpr int kAreaWidth = 1040;
constexpr int kAreaHeight = 1640;

Transform& ScrollArea(Transform& content) {
    return ViewParts::ScrollArea(content, "ScrollView", Vector3(0, -60, 0), kAreaWidth, kAreaHeight)
        .transform();
}

GameObject& BuildArticleView(Transform* parent) {
    GameObject& root = GameObject::Create(CircleTemplates::classArticleView, parent);
    auto& view = root.AddComponent<ClassArticleControl>();
    Transform& content = ViewParts::Frame(view, "personal_bg");
    view.titleLabel = &ViewParts::TitleBar(view, content, "");
    view.titleLabel->SetMarkupEnabled(false);

    GameObject& picture =
        ViewBuilder::Node("ArticleTexture", ScrollArea(content), Vector3(0, kAreaHeight / 2.f, 0));
    auto& texture = picture.AddComponent<engine::UITexture>();
    // Hangs from its top, so that a taller picture grows downward into the scroll area.
    texture.SetPivot(Vector2(0.5f, 1.f));
    texture.SetDimensions(kAreaWidth, 10);
    texture.SetDepth(2);
    ViewBuilder::TouchArea(picture);
    picture.AddComponent<engine::UIDragScrollView>();
    view.articleTexture = &texture;
    return root;
}

GameObject& BuildArticleList(Transform* parent) {
    GameObject& root = GameObject::Create(CircleTemplates::classListView, parent);
    auto& view = root.AddComponent<ClassControl>();
    Transform& content = ViewParts::Frame(view, "personal_bg");
    ViewParts::TitleBar(view, content, "课堂");
    view.articleParent = &ViewBuilder::Node("ArticleList", ScrollArea(content), Vector3(0, 600, 0));
    view.articleItem = CircleTemplates::articleItem;
    view.articleView = CircleTemplates::classArticleView;
    return root;
}

}  // namespace

void RegisterArticleViews() {
    engine::Templates::Register(CircleTemplates::classArticleView, &BuildArticleView);
    engine::Templates::Register(CircleTemplates::classListView, &BuildArticleList);
}

}  // namespace circle
