// The plan dialog of the menu scene (editor and confirmation) and the confirmation of a deletion.

#include <string>

#include "app/kit/ViewBuilder.h"
#include "engine/ui/UIInput.h"
#include "games/common/SceneButtons.h"
#include "training/rowing/BTCreateButtons.h"
#include "training/rowing/BTDeleteButtons.h"
#include "training/rowing/BTMenuViews.h"
#include "training/rowing/BTTargetCreate.h"
#include "training/rowing/BTViewParts.h"

namespace rowing::views {
namespace {

using engine::Vector3;
using Parts = BTViewParts;

// Shared by the name, kind and figure captions, so that they line up in one column.
constexpr float kCaptionX = -330;
// Shared by the editor and the confirmation, so their button pairs take the same places when one
// replaces the other.
constexpr float kBottomButtonsY = -760;
// A typed name fits a plan slot's line.
constexpr int kNameLimit = 16;

// Returns the box rather than the label, because the UIInput sits on the box and Editor fetches it
// from there.
engine::GameObject& NameInput(engine::Transform& parent, float y) {
    Parts::Label(parent, "NameCaption", "训练名称", Vector3(kCaptionX, y, 0), 300, Parts::kCaption);
    engine::GameObject& box = Parts::Backdrop("NameInput", parent, Vector3(140, y, 0), 600, 110, "input_bg");
    auto& input = box.AddComponent<engine::UIInput>();
    engine::UILabel& text = Parts::Label(box.transform(), "Label", "", Vector3::zero(), 560);
    // The label shows what the user types, so markup is off and a name with markup characters
    // appears as typed.
    text.SetMarkupEnabled(false);
    input.SetLabel(&text);
    input.SetDefaultText("请输入训练名称");
    input.SetCharacterLimit(kNameLimit);
    return box;
}

// Refers to labels that live in the scene, so a copy or a temporary of this struct can go away
// without harm to them. The group value's row needs both, since choosing another kind concerns its
// caption as well as its figure; the other rows use only `value`.
struct FigureLabels {
    engine::UILabel& caption;
    engine::UILabel& value;
};

// A figure of the plan with its minus and plus buttons.
FigureLabels FigureRow(engine::Transform& parent, const std::string& name, const std::string& caption,
                       const std::string& value, float y, BTButtonTypeValueChange::Type type) {
    engine::GameObject& row = ViewBuilder::Node(name, parent, Vector3(0, y, 0));
    engine::UILabel& captionLabel =
        Parts::Label(row.transform(), "Caption", caption, Vector3(kCaptionX, 0, 0), 300, Parts::kCaption);
    engine::UILabel& label = Parts::Label(row.transform(), "Value", value, Vector3(170, 0, 0), 260);
    // Builds the minus button first, then the plus. The value label at x = 170 lies midway between
    // them: (-40 + 380) / 2 = 170.
    for (const bool add : {false, true}) {
        auto& change = Parts::Button(row.transform(), add ? "Plus" : "Minus", add ? "＋" : "－",
                                     Vector3(add ? 380 : -40, 0, 0), 130, 110)
                           .AddComponent<BTButtonTypeValueChange>();
        change.isAdd = add;
        change.type = type;
        // All three label fields get this row's label, so whichever one the button uses for its
        // `type`, the text lands in its own row.
        change.labelValue = change.labelRelax = change.labelGroup = &label;
    }
    return {captionLabel, label};
}

void TypeButtons(engine::Transform& parent, float y, engine::UILabel& typeTitle, engine::UILabel& typeValue) {
    Parts::Label(parent, "TypeCaption", "训练类型", Vector3(kCaptionX, y, 0), 300, Parts::kCaption);
    engine::GameObject& byTime =
        Parts::Button(parent, "TimeType", "时间", Vector3(40, y, 0), 220, 110, "shijian1");
    engine::GameObject& byDistance =
        Parts::Button(parent, "DistanceType", "距离", Vector3(300, y, 0), 220, 110, "licheng");
    // Both buttons are built before this loop because each component needs the sprites of both: a
    // click on one can then change the look of the pair. They also share the caption and value
    // labels of the group value's row.
    for (engine::GameObject* object : {&byTime, &byDistance}) {
        auto& button = object->AddComponent<BTButtonSeletTargetType>();
        button.type =
            object == &byTime ? BTButtonSeletTargetType::Type::Time : BTButtonSeletTargetType::Type::Distance;
        button.time = byTime.GetComponent<engine::UISprite>();
        button.distance = byDistance.GetComponent<engine::UISprite>();
        button.typeTitle = &typeTitle;
        button.typeValue = &typeValue;
    }
}

// The editor: name, kind, group value, relax, groups and the refusal hint.
engine::GameObject& Editor(engine::Transform& create, BTTargetCreate& dialog,
                           BTButtonCreateTraining& confirm) {
    engine::GameObject& data = ViewBuilder::Node("Data", create);
    engine::GameObject& name = NameInput(data.transform(), 660);
    // Starts with the caption and figure of the time kind. The texts in these rows are only what
    // the labels show at first, so a changed starting figure of the plan needs its text changed
    // here too.
    const FigureLabels value = FigureRow(data.transform(), "Value", "每组时间", "5分钟", 340,
                                         BTButtonTypeValueChange::Type::targetValue);
    dialog.labelValue = &value.value;
    // The FigureLabels returned here is a temporary, but its `value` is a reference, so the
    // address taken is that of the label in the scene and stays good after this statement.
    dialog.labelRelax = &FigureRow(data.transform(), "Relax", "休息时间", "1分钟", 180,
                                   BTButtonTypeValueChange::Type::targetRelax)
                             .value;
    dialog.labelGroup = &FigureRow(data.transform(), "Group", "训练组数", "5组", 20,
                                   BTButtonTypeValueChange::Type::targetGroup)
                             .value;
    // Built after the figure rows because it needs the labels of the group value's row, although
    // it stands above them on screen: 500 against 340.
    TypeButtons(data.transform(), 500, value.caption, value.value);
    engine::UILabel& hint = Parts::Label(data.transform(), "Hint", "", Vector3(0, -140, 0), 900);
    hint.SetColor(engine::Color(1.f, 0.45f, 0.35f, 1.f));
    // Hidden until there is a refusal to show; the create button gets the label through
    // `confirm.hint` below.
    hint.gameObject().SetActive(false);
    confirm.labelTitle = name.GetComponent<engine::UIInput>();
    confirm.hint = &hint;
    return data;
}

// The confirmation: the plan's total, group value, relax and groups.
engine::GameObject& Confirmation(engine::Transform& create) {
    engine::GameObject& confirmation = ViewBuilder::Node("Confirm", create);
    auto& figures = confirmation.AddComponent<BTTargetCreateData>();
    // The same heights as the editor's rows from the kind downwards, so group value, relax and
    // groups stay at 340, 180 and 20 when the confirmation takes the editor's place. The total
    // stands at 500, where the editor has the kind.
    const float rows[] = {500, 340, 180, 20};
    figures.item0 =
        &Parts::Label(confirmation.transform(), "Item0", "", Vector3(-220, rows[0], 0), 400, Parts::kCaption);
    figures.item1 =
        &Parts::Label(confirmation.transform(), "Item1", "", Vector3(-220, rows[1], 0), 400, Parts::kCaption);
    // The captions of relax and groups are fixed, so `figures` gets no pointer to them. The first
    // two captions start empty and are handed over, because their wording is not settled here.
    Parts::Label(confirmation.transform(), "Item2", "休息时间", Vector3(-220, rows[2], 0), 400,
                 Parts::kCaption);
    Parts::Label(confirmation.transform(), "Item3", "训练组数", Vector3(-220, rows[3], 0), 400,
                 Parts::kCaption);
    figures.value0 = &Parts::Label(confirmation.transform(), "Value0", "", Vector3(220, rows[0], 0), 400);
    figures.value1 = &Parts::Label(confirmation.transform(), "Value1", "", Vector3(220, rows[1], 0), 400);
    figures.value2 = &Parts::Label(confirmation.transform(), "Value2", "", Vector3(220, rows[2], 0), 400);
    figures.value3 = &Parts::Label(confirmation.transform(), "Value3", "", Vector3(220, rows[3], 0), 400);
    // The dialog opens on the editor; the create button holds both nodes for the switch.
    confirmation.SetActive(false);
    return confirmation;
}

}  // namespace

// `panels.create`, `panels.main` and `panels.mainButtons` must be set before this call, since the
// buttons take over their values here and would not notice a later change.
void CreatePanel(MenuPanels& panels) {
    engine::Transform& create = panels.create->transform();
    auto& dialog = panels.create->AddComponent<BTTargetCreate>();
    Parts::Label(create, "Title", "创建训练", Vector3(0, 820, 0), 600, Parts::kTitle);

    // The editor's two buttons get a node of their own beside the editor's data, so the pair can
    // be hidden and shown as one through `buttonUI`.
    engine::GameObject& buttons = ViewBuilder::Node("Buttons", create);
    engine::GameObject& back =
        Parts::Button(buttons.transform(), "BackButton", "返回", Vector3(-250, kBottomButtonsY, 0), 360);
    auto& toMenu = back.AddComponent<gamekit::CommonButtonToPage>();
    toMenu.showUI = {panels.main, panels.mainButtons};
    toMenu.hideUI = {panels.create};
    auto& confirm =
        Parts::Button(buttons.transform(), "CreateButton", "创建", Vector3(250, kBottomButtonsY, 0), 360)
            .AddComponent<BTButtonCreateTraining>();
    // Needs the create button to exist already, because it wires the name input and the hint into
    // it. The button's links to the editor and the confirmation can only follow once both are
    // built.
    engine::GameObject& data = Editor(create, dialog, confirm);
    engine::GameObject& confirmation = Confirmation(create);
    confirm.dataUI = &data;
    confirm.isCreateUI = &confirmation;
    confirm.buttonUI = &buttons;

    // A child of the confirmation, so it appears and disappears with it. It carries the same
    // caption as the editor's back button but is wired to the editor, not to the menu.
    engine::GameObject& cancel =
        Parts::Button(confirmation.transform(), "BackButton", "返回", Vector3(-250, kBottomButtonsY, 0), 360);
    auto& toEditor = cancel.AddComponent<BTButtonCancelCreate>();
    toEditor.dataUI = &data;
    toEditor.isCreateUI = &confirmation;
    toEditor.buttonUI = &buttons;
    auto& store =
        Parts::Button(confirmation.transform(), "SaveButton", "保存", Vector3(250, kBottomButtonsY, 0), 360)
            .AddComponent<BTButtonOKCreate>();
    store.dataUI = &data;
    store.isCreateUI = &confirmation;
    // Unlike the cancel button, this one also holds the menu's panels, as storing a plan is the
    // way out of the dialog.
    store.pannelMain = panels.main;
    store.pannelCreate = panels.create;
    store.buttonMain = panels.mainButtons;
    // The confirmation's button goes in ahead of the editor's, so a search from the front meets
    // the inner step first.
    panels.backButtons.emplace_back(&cancel);
    panels.backButtons.emplace_back(&back);
}

void DeleteDialog(MenuPanels& panels) {
    engine::Transform& dialog = panels.deleteDialog->transform();
    // Spans the whole canvas, so the menu behind the dialog is covered and not only the part under
    // the frame.
    Parts::Backdrop("Backdrop", dialog, Vector3::zero(), Parts::kCanvasWidth, Parts::kCanvasHeight, "dim");
    Parts::Backdrop("Frame", dialog, Vector3::zero(), 820, 520, "dialog_bg");
    Parts::Label(dialog, "Label", "是否确定删除?", Vector3(0, 90, 0), 720, Parts::kCaption);
    engine::GameObject& cancel = Parts::Button(dialog, "CancelButton", "取消", Vector3(-190, -130, 0), 300);
    cancel.AddComponent<BTButtonCancelDelete>().hideUI = {panels.deleteDialog};
    Parts::Button(dialog, "OKButton", "确定", Vector3(190, -130, 0), 300)
        .AddComponent<BTButtonOKDelete>()
        .hideUI = {panels.deleteDialog};
    // Only the cancel button is listed, so going back closes the dialog and cannot confirm the
    // deletion.
    panels.backButtons.emplace_back(&cancel);
}

}  // namespace rowing::views
