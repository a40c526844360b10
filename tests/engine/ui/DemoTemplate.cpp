/*
 * Builds the demo screen's object tree in code, registers that builder as a template and handles
 * the screen's events. The builder stores the widgets it creates in the control's references,
 * which the handlers then use without looking anything up. The button and the toggle are connected
 * by method name, so each name must match an entry the control puts in its method table. A row
 * click passes through its row component to the control. Title clicks and row clicks write to the
 * same label, so the latest one decides its text.
 */
#include "tests/engine/ui/DemoTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace engine::uitest {

namespace {

GameObject& Node(const std::string& name, Transform& parent, const Vector3& position) {
    GameObject& object = GameObject::Create(name, &parent);
    object.transform().SetLocalPosition(position);
    return object;
}

UISprite& Sprite(GameObject& object, const std::string& spriteName, int width, int height, int depth) {
    auto& sprite = object.AddComponent<UISprite>();
    sprite.SetSpriteName(spriteName);
    sprite.SetDimensions(width, height);
    sprite.SetDepth(depth);
    return sprite;
}

UILabel& Label(GameObject& object, const std::string& text, int depth) {
    auto& label = object.AddComponent<UILabel>();
    label.SetText(text);
    label.SetDepth(depth);
    return label;
}

void BuildList(DemoControl& control, Transform& root) {
    // The clip window is 500 high around 0, so its top edge is at 250. With the grid at 225 and
    // rows 50 high, Row0 spans 250 to 200 and sits flush with that edge. Row9 ends at -250, so
    // Row10 is the first row outside. Changing the window, the cell height or the grid's position
    // breaks this fit unless the others follow.
    GameObject& list = Node("List", root, Vector3(0, 0, 0));
    auto& panel = list.AddComponent<UIPanel>();
    panel.SetDepth(1);
    panel.SetClipping(UIPanel::Clipping::SoftClip);
    panel.SetBaseClipRegion(Vector2(0, 0), Vector2(600, 500));
    auto& view = list.AddComponent<UIScrollView>();
    view.SetDragEffect(UIScrollView::DragEffect::None);
    control.list = &view;

    GameObject& grid = Node("Grid", list.transform(), Vector3(0, 225, 0));
    auto& layout = grid.AddComponent<UIGrid>();
    layout.SetArrangement(UIGrid::Arrangement::Vertical);
    layout.SetCellSize(600, 50);
    // This sorting reads digits as numbers, so Row10 comes after Row9 and the order on screen
    // matches each row's index.
    layout.SetSorting(LayoutSorting::Alphabetic);
    for (int i = 0; i < DemoControl::kRows; ++i) {
        // All rows start at the grid's origin and get their real places only when the grid lays
        // them out.
        GameObject& row = Node("Row" + std::to_string(i), grid.transform(), Vector3::zero());
        Sprite(row, "row_bg", 600, 50, 1);
        row.AddComponent<UIBoxCollider>();
        row.AddComponent<UIDragScrollView>();
        auto& demoRow = row.AddComponent<DemoRow>();
        demoRow.index = i;
        demoRow.control = &control;
        Label(Node("Label", row.transform(), Vector3::zero()), "Row " + std::to_string(i), 2)
            .SetDimensions(560, 40);
    }
}

GameObject& Build(Transform* parent) {
    GameObject& root = GameObject::Create(DemoControl::kTemplate, parent);
    root.AddComponent<UIRoot>();
    auto& control = root.AddComponent<DemoControl>();
    Transform& r = root.transform();

    control.title = &Label(Node("Title", r, Vector3(0, 800, 0)), "[ffee00]Hello[-]", 1);
    control.title->SetDimensions(600, 60);

    GameObject& button = Node("ChangeButton", r, Vector3(0, 650, 0));
    Sprite(button, "button", 300, 100, 1);
    button.AddComponent<UIBoxCollider>();
    button.AddComponent<UIButton>().onClick().Add(control, "ChangeTitle");

    GameObject& toggle = Node("SoundToggle", r, Vector3(-200, 500, 0));
    Sprite(toggle, "checkbox", 100, 100, 1);
    toggle.AddComponent<UIBoxCollider>();
    auto& sound = toggle.AddComponent<UIToggle>();
    // The checkmark lies one depth above the box so that it is drawn over it.
    sound.SetActiveWidget(
        &Sprite(Node("Checkmark", toggle.transform(), Vector3::zero()), "check", 80, 80, 2));
    sound.onChange().Add(control, "SoundChanged");
    control.sound = &sound;
    control.status = &Label(Node("Status", r, Vector3(100, 500, 0)), "", 1);

    GameObject& bar = Node("Progress", r, Vector3(0, 380, 0));
    Sprite(bar, "bar_bg", 600, 30, 1);
    auto& progress = bar.AddComponent<UIProgressBar>();
    UISprite& fill = Sprite(Node("Foreground", bar.transform(), Vector3::zero()), "bar_fg", 600, 30, 2);
    // The fill has the bar's full size, and progress shows through its fill amount: 0.25 shows a
    // quarter.
    fill.SetType(UISprite::Type::Filled);
    progress.SetForeground(&fill);
    progress.SetValue(0.f);
    control.progress = &progress;

    BuildList(control, r);
    return root;
}

}  // namespace

void DemoControl::Register() {
    Templates::Register(kTemplate, &Build);
}

void DemoControl::RegisterMethods(MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("ChangeTitle", &DemoControl::ChangeTitle);
    table.Add("SoundChanged", &DemoControl::SoundChanged);
}

void DemoControl::ChangeTitle() {
    ++clicks;
    title->SetText("Clicked [00ff00]" + std::to_string(clicks) + "[-]");
    // Four clicks take the bar from 0 to 1. There is no limit here: on further clicks the bar
    // itself holds the value at 1.
    progress->SetValue(progress->value() + 0.25f);
}

void DemoControl::SoundChanged() {
    status->SetText(sound->value() ? "Sound on" : "Sound off");
}

void DemoControl::SelectRow(int index) {
    // The click count is left alone, so a button press after a row click carries on from the
    // earlier number.
    selectedRow = index;
    title->SetText("Row " + std::to_string(index));
}

void DemoRow::RegisterMethods(MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("OnClick", &DemoRow::OnClick);
}

void DemoRow::OnClick() {
    if (control)
        control->SelectRow(index);
}

}  // namespace engine::uitest
