// The design data of the help view (the feedback field and its button) and of the about view
// (the version and the support chat group).

#include "app/views/AboutControl.h"
#include "app/views/HelpControl.h"
#include "app/views/PersonalButtons.h"
#include "app/views/ViewParts.h"
#include "engine/core/Templates.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The support chat group the about view names.
constexpr const char* kSupportGroup = "812345678";

// Builds the help view under the given parent and returns its root. The component is added before
// the rest because Frame and TitleBar take the view, and all the visible parts then hang under the
// content node that Frame returns.
GameObject& BuildHelp(Transform* parent) {
    GameObject& root = GameObject::Create(HelpControl::kTemplate, parent);
    auto& view = root.AddComponent<HelpControl>();
    Transform& content = ViewParts::Frame(view, "personal_bg");
    ViewParts::TitleBar(view, content, "帮助与反馈");
    ViewParts::Text(content, "Hint", Vector3(0, 700, 0), "请描述您遇到的问题或建议", 900, FontSizes::kBody);
    // SendFeedback reads its text through this reference; left unset, it would treat every message
    // as empty.
    view.feedbackInput =
        &ViewParts::Input(content, "FeedbackInput", Vector3(0, 400, 0), "在这里输入", 960, 500);
    ViewParts::Button(content, "FeedbackButton", Vector3(0, 50, 0), "提交反馈")
        .AddComponent<FeedbackButton>();
    return root;
}

// Follows the same order as BuildHelp: root, component, frame, then the parts from top to bottom
// by falling y.
GameObject& BuildAbout(Transform* parent) {
    GameObject& root = GameObject::Create(AboutControl::kTemplate, parent);
    auto& view = root.AddComponent<AboutControl>();
    Transform& content = ViewParts::Frame(view, "personal_bg");
    ViewParts::TitleBar(view, content, "关于我们");
    GameObject& logo = ViewBuilder::Node("Logo", content, Vector3(0, 560, 0));
    ViewBuilder::Sprite(logo, "logo", 240, 240, 2);
    // Created without text; the reference gives the view access to the label.
    view.verLabel = &ViewParts::Text(content, "VerLabel", Vector3(0, 380, 0), "", 600, FontSizes::kBody);
    ViewParts::Text(content, "GroupCaption", Vector3(0, 250, 0), "用户交流群", 600, FontSizes::kSmall);
    view.groupLabel = &ViewParts::Text(content, "GroupLabel", Vector3(0, 180, 0), "", 600, FontSizes::kBody);
    // The number goes to the view as data, and groupLabel itself is left blank here.
    view.groupNumber = kSupportGroup;
    return root;
}

}  // namespace

// Ties the name HelpView to its builder, so the view can be created from code by that name.
void HelpControl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, &BuildHelp);
}

void AboutControl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, &BuildAbout);
}
