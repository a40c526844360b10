// The design data of the new post: the title bar whose back control asks before leaving, the
// text input, the photo with the button that picks one on the device, and the publish button.

#include "app/kit/ViewBuilder.h"
#include "app/views/RegisterButtons.h"
#include "app/views/ViewParts.h"
#include "community/circle/CircleScenes.h"
#include "community/circle/NewCircleControl.h"
#include "engine/core/Templates.h"

namespace circle {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

GameObject& BuildView(Transform* parent) {
    GameObject& root = GameObject::Create(CircleTemplates::newCircleView, parent);
    auto& view = root.AddComponent<NewCircleControl>();
    Transform& content = ViewParts::Frame(view, "personal_bg");
    ViewParts::TitleBar(view, content, "发布动态");

    view.contentInput =
        &ViewParts::Input(content, "ContentInput", Vector3(0, 520, 0), "分享你的运动心得...", 960, 400);

    GameObject& photo = ViewBuilder::Node("PhotoTexture", content, Vector3(-230, 30, 0));
    auto& texture = photo.AddComponent<engine::UITexture>();
    texture.SetDimensions(400, 400);
    texture.SetDepth(3);
    photo.SetActive(false);
    view.texture = &texture;
    GameObject& pick = ViewBuilder::Node("GetLocalPhotoButton", content, Vector3(260, 30, 0));
    ViewBuilder::Sprite(pick, "add_photo", 300, 300, 3);
    ViewBuilder::TouchArea(pick);
    ViewParts::Text(pick.transform(), "Label", Vector3::zero(), "+ 图片", 280, FontSizes::kBody);
    pick.AddComponent<GetLocalPhotoButton>();

    ViewParts::Button(content, "ReleaseCircleButton", Vector3(0, -400, 0), "发布")
        .AddComponent<ReleaseCircleButton>();
    return root;
}

}  // namespace

void RegisterNewCircleView() {
    engine::Templates::Register(CircleTemplates::newCircleView, &BuildView);
}

}  // namespace circle
