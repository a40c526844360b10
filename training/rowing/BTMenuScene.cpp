// The menu scene "BoatBaseSceneSelect": the menu panel with the preset plans, the self-made plan
// slots, the target carousel and the ways on; the preview of a picked plan; and the scene's
// back-end client with its loading indicator. The plan dialog and the record panels are built in
// BTPlanDialogView.cpp and BTRecordViews.cpp.

#include <array>
#include <string>

#include "app/kit/ViewBuilder.h"
#include "app/views/AppScene.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIRoot.h"
#include "games/common/SceneButtons.h"
#include "training/rowing/BTBackKey.h"
#include "training/rowing/BTDeleteButtons.h"
#include "training/rowing/BTFingerSlider.h"
#include "training/rowing/BTMenuButtons.h"
#include "training/rowing/BTMenuViews.h"
#include "training/rowing/BTPhp.h"
#include "training/rowing/BTScenesBuild.h"
#include "training/rowing/BTSelect.h"
#include "training/rowing/BTSelectButtons.h"
#include "training/rowing/BTTargetMain.h"
#include "training/rowing/BTTargetStart.h"
#include "training/rowing/BTViewParts.h"
#include "training/rowing/RowingScenes.h"

namespace rowing::views {
namespace {

using engine::Vector3;
using Parts = BTViewParts;

// Slot i stands for self-made plan i, for picking and deleting alike, so a plan past index 2 gets
// no slot here.
constexpr int kSlots = 3;
// Enough for a whole preset, whose three groups and two relaxes make five steps; self-made plans
// get page buttons under their rows.
constexpr int kPreviewRows = 5;
constexpr float kTitleY = 820;
constexpr float kBottomButtonsY = -760;

struct PresetButton {
    BTButtonTarget::Type type;
    const char* title;
};
constexpr std::array<PresetButton, 3> kPresets{{{BTButtonTarget::Type::Target15, "750米×3组"},
                                                {BTButtonTarget::Type::Target30, "10分钟×3组"},
                                                {BTButtonTarget::Type::Target60, "15分钟×3组"}}};

// A panel with a background over the whole canvas, which covers what lies behind it. The delete
// dialog's root is made with Parts::Overlay alone and gets no such backdrop from here.
engine::GameObject& Root(const std::string& name, engine::Transform& parent, int depth, bool shown) {
    engine::GameObject& root = Parts::Overlay(name, parent, depth, shown);
    Parts::Backdrop("Backdrop", root.transform(), Vector3::zero(), Parts::kCanvasWidth, Parts::kCanvasHeight,
                    "bg_rowing");
    return root;
}

void Presets(MenuPanels& panels, engine::Transform& parent) {
    Parts::Label(parent, "PresetCaption", "推荐计划", Vector3(0, 700, 0), 600, Parts::kCaption);
    for (std::size_t i = 0; i < kPresets.size(); ++i) {
        // x runs -360, 0, 360; cards 340 wide leave gaps of 20.
        const float x = -360 + 360 * static_cast<float>(i);
        engine::GameObject& object = Parts::Button(parent, "Preset" + std::to_string(i), kPresets[i].title,
                                                   Vector3(x, 570, 0), 340, 170, "plan_card");
        object.transform().Find("Label")->gameObject().GetComponent<engine::UILabel>()->SetFontSize(44);
        auto& button = object.AddComponent<BTButtonTarget>();
        button.type = kPresets[i].type;
        button.title = kPresets[i].title;
        button.fromPannel = panels.main;
        button.toPannel = panels.start;
        button.fromButton = panels.mainButtons;
        button.toButton = panels.startButtons;
    }
}

// Builds empty, hidden slots and hands them to the menu component in plan order, so that entry i
// of selfTargets carries the pick and delete buttons with id i. The slot itself is the pick
// button, and the delete button is a child on its right.
void SelfPlanSlots(MenuPanels& panels, engine::Transform& parent, BTTargetMain& menu) {
    Parts::Label(parent, "SelfCaption", "我的计划", Vector3(0, 420, 0), 600, Parts::kCaption);
    for (int i = 0; i < kSlots; ++i) {
        // y runs 300, 175, 50: slots 110 high and 125 apart leave 15 between them.
        engine::GameObject& slot =
            Parts::Backdrop("Slot" + std::to_string(i), parent,
                            Vector3(0, 300 - 125 * static_cast<float>(i), 0), 920, 110, "row_bg");
        engine::UILabel& title = Parts::Label(slot.transform(), "LabelTitle", "", Vector3(-90, 0, 0), 660);
        // The title is the user's own text; with markup on, square brackets in it could be read as
        // colour tags such as [ffee00] instead of being shown.
        title.SetMarkupEnabled(false);
        auto& pick = slot.AddComponent<BTButtonSelfTarget>();
        pick.id = i;
        pick.fromPannel = panels.main;
        pick.toPannel = panels.start;
        pick.fromButton = panels.mainButtons;
        pick.toButton = panels.startButtons;
        auto& remove = Parts::Button(slot.transform(), "DeleteButton", "删除", Vector3(360, 0, 0), 170, 90)
                           .AddComponent<BTButtonDeleteSelfTarget>();
        remove.id = i;
        remove.showUI = {panels.deleteDialog};
        slot.SetActive(false);
        menu.selfTargets.emplace_back(&slot);
    }
}

// The target carousel: the side pictures are its buttons, the captions between them its target.
void Carousel(engine::Transform& parent) {
    engine::GameObject& area =
        Parts::Backdrop("Select", parent, Vector3(0, -430, 0), 960, 360, "carousel_bg");
    area.AddComponent<BTFingerSlider>();
    auto& carousel = area.AddComponent<BTSelect>();
    // The pictures below start with entry 0 in the middle, entry 2 on the left as the one before
    // it around the end, and entry 1 on the right. The captions start on the same entry as the
    // middle: time, 30 min.
    carousel.spriteName = {"target_time", "target_calories", "target_distance"};
    const std::array<Vector3, 3> places{Vector3(-330, 0, 0), Vector3(0, 0, 0), Vector3(330, 0, 0)};
    const std::array<int, 3> sides{200, 280, 200};
    const std::array<const char*, 3> names{"Left", "Middle", "Right"};
    const std::array<const char*, 3> pictures{"target_distance", "target_time", "target_calories"};
    for (std::size_t j = 0; j < 3; ++j) {
        engine::GameObject& picture = ViewBuilder::Node(names[j], area.transform(), places[j]);
        carousel.spriteTable[j] = &ViewBuilder::Sprite(picture, pictures[j], sides[j], sides[j], 4);
        // The middle picture stays in spriteTable, so all three entries are set, but it is hidden
        // and gets no touch area or button because the captions take its place.
        if (j == 1) {
            picture.SetActive(false);
            continue;
        }
        ViewBuilder::TouchArea(picture);
        picture.AddComponent<engine::UIButton>();
        if (j == 0)
            picture.AddComponent<BTButtonLeft>();
        else
            picture.AddComponent<BTButtonRight>();
    }
    engine::GameObject& target = ViewBuilder::Node("Target", area.transform());
    carousel.target = &target;
    carousel.labelTitle = &Parts::Label(target.transform(), "LabelTitle", "目标时间", Vector3(0, 110, 0), 400,
                                        Parts::kCaption, 6);
    carousel.labelValue =
        &Parts::Label(target.transform(), "LabelValue", "30", Vector3(0, 20, 0), 300, Parts::kFigure, 6);
    carousel.labelUnit =
        &Parts::Label(target.transform(), "LabelUnit", "min", Vector3(0, -70, 0), 300, Parts::kSmall, 6);
    // This button and the next are handed the carousel's value label, so it has to be built before
    // them.
    Parts::Button(target.transform(), "CutButton", "－", Vector3(-110, -140, 0), 110, 80)
        .AddComponent<BTButtonCut>()
        .labelValue = carousel.labelValue;
    Parts::Button(target.transform(), "AddButton", "＋", Vector3(110, -140, 0), 110, 80)
        .AddComponent<BTButtonAdd>()
        .labelValue = carousel.labelValue;
}

// Adds a header 120 above `firstY` and five hidden rows from `firstY` down, 110 apart, appended to
// `rows` in step order. With 460 the header is at 580 and the rows are at 460, 350, 240, 130 and
// 20.
void PreviewRows(engine::Transform& area, Objects& rows, float firstY) {
    Parts::Row(area, "Header", Vector3(0, firstY + 120, 0), 900, {"LabelId", "LabelValueTitle", "LabelValue"},
               {-330, 0, 300}, 280);
    // The lookup goes by name, so `child` has to be one of the names given to Parts::Row above.
    auto header = [&](const char* child, const char* text) {
        area.Find(std::string("Header/") + child)
            ->gameObject()
            .GetComponent<engine::UILabel>()
            ->SetText(text);
    };
    header("LabelId", "序号");
    header("LabelValueTitle", "项目");
    header("LabelValue", "目标");
    for (int i = 0; i < kPreviewRows; ++i) {
        engine::GameObject& row =
            Parts::Row(area, "Step" + std::to_string(i), Vector3(0, firstY - 110 * static_cast<float>(i), 0),
                       900, {"LabelId", "LabelValueTitle", "LabelValue"}, {-330, 0, 300}, 280);
        row.SetActive(false);
        rows.emplace_back(&row);
    }
}

// `add` attaches the page-change component the caller wants and returns it as its base class, so
// the direction can be set here without knowing the concrete type: isAdd is false for the previous
// page and true for the next.
void PageButtons(engine::Transform& parent, float y, BTPageChangeButton& (*add)(engine::GameObject&)) {
    add(Parts::Button(parent, "PreviousPage", "上一页", Vector3(-250, y, 0), 300)).isAdd = false;
    add(Parts::Button(parent, "NextPage", "下一页", Vector3(250, y, 0), 300)).isAdd = true;
}

BTPageChangeButton& AddSelfPageButton(engine::GameObject& object) {
    return object.AddComponent<BTButtonSelfTrainingPageChange>();
}

}  // namespace

// The panel and its button bar are separate roots, so a button that leaves the menu for another
// panel has to list both in hideUI; one left out would stay active beside the new panel.
void MainPanel(MenuPanels& panels) {
    engine::Transform& main = panels.main->transform();
    auto& menu = panels.main->AddComponent<BTTargetMain>();
    Parts::Label(main, "Title", "目标训练", Vector3(0, kTitleY, 0), 600, Parts::kTitle);

    engine::Transform& bar = panels.mainButtons->transform();
    engine::GameObject& back = Parts::Button(bar, "BackButton", "返回", Vector3(-390, kTitleY, 0), 240);
    auto& leave = back.AddComponent<gamekit::CommonButtonBack>();
    leave.sceneName = AppScene::kName;
    // This builder runs last, so the button that leaves the scene ends up behind the other panels'
    // back buttons in the list.
    panels.backButtons.emplace_back(&back);
    auto& records = Parts::Button(bar, "RecordButton", "训练记录", Vector3(360, kTitleY, 0), 300)
                        .AddComponent<gamekit::CommonButtonToPage>();
    records.showUI = {panels.records};
    records.hideUI = {panels.main, panels.mainButtons};

    Presets(panels, main);
    SelfPlanSlots(panels, main, menu);
    auto& create = Parts::Button(main, "CreateButton", "创建训练", Vector3(0, -90, 0), 420)
                       .AddComponent<gamekit::CommonButtonToPage>();
    create.showUI = {panels.create};
    create.hideUI = {panels.main, panels.mainButtons};

    Parts::Label(main, "FreeCaption", "自由训练", Vector3(0, -210, 0), 600, Parts::kCaption);
    Carousel(main);
    // Free rowing needs no plan, so this button goes to its scene without the preview.
    Parts::Button(main, "FreeButton", "开始自由训练", Vector3(0, kBottomButtonsY, 0), 480)
        .AddComponent<gamekit::CommonButtonToScene>()
        .sceneName = RowingScenes::free;
}

// Builds two step lists in one panel: `Target` for presets, with the estimated duration, and
// `TargetSelf` for self-made plans, with page buttons. Both are handed to BTTargetStart and
// neither is hidden here, so the choice between them is not made by this builder.
void PreviewPanel(MenuPanels& panels) {
    engine::Transform& start = panels.start->transform();
    auto& preview = panels.start->AddComponent<BTTargetStart>();
    preview.title = &Parts::Label(start, "Title", "", Vector3(0, kTitleY, 0), 900, Parts::kTitle);
    // The title can be a self-made plan's name, which is typed text and must not be read as
    // markup.
    preview.title->SetMarkupEnabled(false);

    engine::GameObject& presetArea = ViewBuilder::Node("Target", start);
    preview.target = &presetArea;
    Parts::Label(presetArea.transform(), "TimeCaption", "预计时长", Vector3(-200, 680, 0), 360,
                 Parts::kCaption);
    preview.time = &Parts::Label(presetArea.transform(), "LabelTime", "", Vector3(180, 680, 0), 360);
    PreviewRows(presetArea.transform(), preview.steps, 460);

    engine::GameObject& selfArea = ViewBuilder::Node("TargetSelf", start);
    preview.targetSelf = &selfArea;
    // Without the duration line the rows start 120 higher, at 580, and end at 140, above the page
    // buttons at -60.
    PreviewRows(selfArea.transform(), preview.stepsSelf, 580);
    PageButtons(selfArea.transform(), -60, &AddSelfPageButton);

    engine::Transform& bar = panels.startButtons->transform();
    engine::GameObject& back =
        Parts::Button(bar, "BackButton", "返回", Vector3(-250, kBottomButtonsY, 0), 360);
    auto& toMenu = back.AddComponent<gamekit::CommonButtonToPage>();
    // The exact reverse of a plan pick's switch, over the same four roots.
    toMenu.showUI = {panels.main, panels.mainButtons};
    toMenu.hideUI = {panels.start, panels.startButtons};
    panels.backButtons.emplace_back(&back);
    Parts::Button(bar, "StartButton", "开始训练", Vector3(250, kBottomButtonsY, 0), 360)
        .AddComponent<gamekit::CommonButtonToScene>()
        .sceneName = RowingScenes::target;
}

}  // namespace rowing::views

namespace rowing {

// Works in three passes: the roots are made first, because the builders wire buttons to one
// another's roots; then the panels are filled; then the back key gets the finished list. `panels`
// itself lives only for the build.
void BuildMenuScene() {
    engine::GameObject& root = engine::GameObject::Create("UI Root");
    root.AddComponent<engine::UIRoot>();
    engine::Transform& ui = root.transform();

    views::MenuPanels panels;
    panels.main = &views::Root("PannelMain", ui, 0, true);
    panels.start = &views::Root("PannelStart", ui, 0, false);
    panels.create = &views::Root("PannelCreate", ui, 0, false);
    panels.records = &views::Root("PannelRecord", ui, 0, false);
    // Higher depths draw in front: the detail panel (10) lies over the records (0), and the delete
    // dialog (20) over both and over the button bars (1).
    panels.detail = &views::Root("PannelRecordDetail", ui, 10, false);
    panels.deleteDialog = &BTViewParts::Overlay("DeleteDialog", ui, 20, false);
    // The button bars draw above their panels.
    panels.mainButtons = &BTViewParts::Overlay("MainButtons", ui, 1, true);
    panels.startButtons = &BTViewParts::Overlay("StartButtons", ui, 1, false);

    // Front-most first, so that the back key closes the panel in front.
    views::RecordDetailPanel(panels);
    views::DeleteDialog(panels);
    views::CreatePanel(panels);
    views::RecordPanel(panels);
    views::PreviewPanel(panels);
    views::MainPanel(panels);

    BuildClient(ui);
    // Comes after the builders, since an earlier list would lack the buttons they add.
    root.AddComponent<BTBackKey>().buttons = panels.backButtons;
}

}  // namespace rowing
