// The design data of the rename view: the title bar with its back control, the name input and the
// save button.

#include "app/views/ViewParts.h"
#include "community/teams/TeamsScenes.h"
#include "community/teams/UpdateGroupControl.h"
#include "engine/core/Templates.h"

namespace teams {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

GameObject& BuildView(Transform* parent) {
    GameObject& root = GameObject::Create(TeamsTemplates::updateGroupView, parent);
    auto& view = root.AddComponent<UpdateGroupControl>();
    Transform& content = ViewParts::Frame(view, "personal_bg");
    view.titleLabel = &ViewParts::TitleBar(view, content, "修改战队名称");
    view.nameInput = &ViewParts::Input(content, "NameInput", Vector3(0, 600, 0), "请输入战队名称", 900);
    ViewParts::Button(content, "SaveGroupInfoButton", Vector3(0, 420, 0), "保存", 600)
        .AddComponent<SaveGroupInfoButton>();
    return root;
}

}  // namespace

void RegisterUpdateGroupView() {
    engine::Templates::Register(TeamsTemplates::updateGroupView, &BuildView);
}

}  // namespace teams
