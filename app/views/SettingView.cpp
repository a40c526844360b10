// The design data of the settings view: the version check, clearing the bound machine, the
// account deletion and the log-off, and the update panel the version check may open.

#include "app/kit/GenericButtons.h"
#include "app/views/HallButtons.h"
#include "app/views/LoginButtons.h"
#include "app/views/PersonalButtons.h"
#include "app/views/SettingControl.h"
#include "app/views/ViewParts.h"
#include "engine/core/Templates.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The panel is built complete and then hidden; the view reaches it later through updateObj. The
// mask has the full 1080 × 1920 design size and a touch area of its own.
void BuildUpdatePanel(SettingControl& view, Transform& root) {
    GameObject& panel = ViewBuilder::Node("UpdatePanel", root);
    GameObject& mask = ViewBuilder::Node("Mask", panel.transform());
    ViewBuilder::Sprite(mask, "mask", 1080, 1920, 10).SetColor(engine::Color(0, 0, 0, 0.5f));
    ViewBuilder::TouchArea(mask);
    GameObject& box = ViewBuilder::Node("Box", panel.transform());
    ViewBuilder::Sprite(box, "dialog_bg", 860, 560, 11);
    ViewParts::Text(box.transform(), "Title", Vector3(0, 190, 0), "发现新版本", 760, FontSizes::kTitle);
    ViewParts::Text(box.transform(), "Text", Vector3(0, 60, 0), "新版本已发布，是否立即更新？", 760,
                    FontSizes::kBody);
    // Both buttons carry the same class; only the `update` flag tells accepting from postponing.
    ViewParts::Button(box.transform(), "UpdateNowButton", Vector3(-200, -160, 0), "立即更新", 340)
        .AddComponent<UpdateButton>()
        .update = true;
    ViewParts::Button(box.transform(), "LaterButton", Vector3(200, -160, 0), "以后再说", 340)
        .AddComponent<UpdateButton>()
        .update = false;
    panel.SetActive(false);
    view.updateObj = &panel;
}

// The control is added before the parts, because Frame enters its nodes in the view's resize lists
// and TitleBar binds the back event to the view.
GameObject& Build(Transform* parent) {
    GameObject& root = GameObject::Create(SettingControl::kTemplate, parent);
    auto& view = root.AddComponent<SettingControl>();
    Transform& content = ViewParts::Frame(view, "personal_bg");
    ViewParts::TitleBar(view, content, "设置");
    // Rows are 120 high and placed 130 apart (690, 560, 430), which leaves a gap of 10 between
    // them.
    ViewParts::EntryRow(content, "CheckUpdateRow", 690, "检查更新").AddComponent<CheckUpdateButton>();
    ViewParts::EntryRow(content, "ClearDeviceRow", 560, "清除已绑定设备")
        .AddComponent<ClearBindDeviceButton>();
    // The method is named by a string the compiler cannot check, so renaming CheckDeleteAccount
    // means changing it here too.
    ViewParts::EntryRow(content, "DeleteAccountRow", 430, "注销账号")
        .AddComponent<EventButton>()
        .events.Add(view, "CheckDeleteAccount");
    ViewParts::Button(content, "LogoffButton", Vector3(0, -600, 0), "退出登录", 800)
        .AddComponent<LogoffButton>();
    // Attached to the view itself and not to the content node, so the panel lies outside the part
    // whose aspect is kept.
    BuildUpdatePanel(view, view.transform());
    return root;
}

}  // namespace

void SettingControl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, &Build);
}
