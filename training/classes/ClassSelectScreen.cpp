// The select scene of a family: the five classes, and the record list with the record detail as
// further panels of the screen.

#include "app/kit/ViewBuilder.h"
#include "engine/core/Input.h"
#include "engine/ui/UIRoot.h"
#include "games/common/SceneButtons.h"
#include "games/common/ScreenParts.h"
#include "training/classes/ClassDataDetail.h"
#include "training/classes/ClassGetData.h"
#include "training/classes/ClassGlobal.h"
#include "training/classes/ClassPhp.h"
#include "training/classes/ClassRecordButtons.h"
#include "training/classes/ClassScreens.h"
#include "training/classes/IndexedName.h"

namespace classes::screens {
namespace {

using engine::KeyCode;
using engine::Vector3;
using gamekit::CommonButtonBack;
using gamekit::ScreenParts;

// Rows built for the record list, with keys 1 to 5 through DigitKey; more than nine would run past
// the digit keys.
constexpr int kRows = 5;

// Takes a zero-based index, so 0 gives the 1 key and 4 the 5 key. It relies on consecutive digit
// codes and doesn't check the range.
KeyCode DigitKey(int index) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + index);
}

// A button that shows one panel of the screen in place of another.
void SwitchButton(engine::Transform& parent, const std::string& name, const std::string& caption, float y,
                  KeyCode key, engine::GameObject& show, engine::GameObject& hide) {
    auto& button = ScreenParts::Button(parent, name, caption, Vector3(0, y, 0), 520, 110, key)
                       .AddComponent<CommonButtonBack>();
    button.times = CommonButtonBack::SwitchOnly;
    // The button keeps the addresses of both panels, so they have to exist before it is built;
    // this dictates the order in SelectScene.
    button.showUI = {&show};
    button.hideUI = {&hide};
}

// Builds the panel the scene opens on, the only one of the three left active. It is returned so
// that SelectScene can add the records button once the list exists.
template <class Family>
engine::GameObject& Classes(engine::Transform& ui) {
    using Global = ClassGlobal<Family>;
    engine::GameObject& content = ViewBuilder::Node("SelectContent", ui);
    ScreenParts::Text(content.transform(), "Title", Family::kMachineTitle, Vector3(0, 820, 0), 800,
                      ScreenParts::kCaptionSize);
    ScreenParts::Text(content.transform(), "Caption", "选择课程", Vector3(0, 720, 0), 800);
    for (int level = 0; level < ClassTables::kLevels; ++level) {
        // The bracketed number is the key to press, one more than the level: level 0 shows (1),
        // matching DigitKey(0).
        const std::string caption = Global::className[static_cast<std::size_t>(level)] + " · " +
                                    Global::SetTime(Global::ClassLength(level)) + " (" +
                                    std::to_string(level + 1) + ")";
        // Buttons are 150 high at a pitch of 190, which leaves gaps of 40. They run from y 540
        // down to -220, above the records button at -560.
        auto& select = ScreenParts::Button(
                           content.transform(), "ClassButton (" + std::to_string(level) + ")", caption,
                           Vector3(0, 540 - 190 * static_cast<float>(level), 0), 900, 150, DigitKey(level),
                           ClassTables::Programmes()[static_cast<std::size_t>(level)].titleSprite)
                           .AddComponent<ClassButtonSelectClass<Family>>();
        // The level stays zero-based here, unlike the number in the caption, because it indexes
        // the class tables.
        select.classLevel = level;
        select.sceneName = Family::kClassScene;
    }
    auto& back = ScreenParts::Button(content.transform(), "BackButton", "返回 (Esc)", Vector3(0, -780, 0),
                                     520, 110, KeyCode::Escape)
                     .AddComponent<CommonButtonBack>();
    back.sceneName = Family::kReturnScene;
    return content;
}

// Builds one row with blank labels. Its keys repeat those of the class buttons, but the two sets
// sit on panels that are swapped for one another.
template <class Family>
engine::GameObject& RecordRow(engine::Transform& list, int row, engine::GameObject& detail,
                              engine::GameObject& listPanel) {
    engine::GameObject& object =
        ViewBuilder::Node(IndexedName("Row", row), list, Vector3(0, 560 - 200 * static_cast<float>(row), 0));
    engine::GameObject& background = ScreenParts::Button(object.transform(), "SpriteBg", "", Vector3::zero(),
                                                         960, 170, DigitKey(row), "record_row");
    auto& select = background.AddComponent<ClassButtonSelectRecord<Family>>();
    // This is the row's position on the panel, 0 to 4, not an identifier taken from a record.
    select.id = row;
    select.showUI = {&detail};
    select.hideUI = {&listPanel};
    ScreenParts::Text(object.transform(), "LabelClass", "", Vector3(0, 32, 0), 900, 48, 6);
    ScreenParts::Text(object.transform(), "LabelDate", "", Vector3(0, -38, 0), 900, ScreenParts::kBodySize,
                      6);
    ScreenParts::Text(object.transform(), "Key", "(" + std::to_string(row + 1) + ")", Vector3(420, 0, 0), 100,
                      ScreenParts::kSmallSize, 6);
    // Background and labels are children of this object, so activating it brings up the whole row
    // at once. Until then an unfilled row stays out of sight.
    object.SetActive(false);
    return object;
}

// Needs the other two panels already built: its rows open the detail and its close button goes
// back to the content.
template <class Family>
engine::GameObject& RecordList(engine::Transform& ui, engine::GameObject& content,
                               engine::GameObject& detail) {
    engine::GameObject& panel = ViewBuilder::Node("RecordList", ui);
    // Switched off before the component is added: the list fetches as soon as it is shown, and its
    // rows and the two result nodes are not wired yet.
    panel.SetActive(false);
    auto& records = panel.AddComponent<ClassGetData<Family>>();
    ScreenParts::Text(panel.transform(), "Title", "课程记录", Vector3(0, 820, 0), 800,
                      ScreenParts::kCaptionSize);
    engine::GameObject& pages = ViewBuilder::Node("HaveData", panel.transform());
    // Rows are pushed in ascending order, so a row's index in the list equals the id on its select
    // button. Keep the two in step when changing the loop.
    for (int row = 0; row < kRows; ++row)
        records.list.push_back(&RecordRow<Family>(pages.transform(), row, detail, panel));
    // The page buttons as they act: `isNext` set turns back.
    ScreenParts::Button(pages.transform(), "PageBack", "上一页 (←)", Vector3(-250, -520, 0), 440, 110,
                        KeyCode::LeftArrow)
        .AddComponent<ClassButtonChangePage<Family>>()
        .isNext = true;
    ScreenParts::Button(pages.transform(), "PageOn", "下一页 (→)", Vector3(250, -520, 0), 440, 110,
                        KeyCode::RightArrow)
        .AddComponent<ClassButtonChangePage<Family>>()
        .isNext = false;
    // The rows with their page buttons and the empty notice both start hidden, so opening the
    // panel shows neither until one of them is activated.
    pages.SetActive(false);
    engine::GameObject& none = ViewBuilder::Node("NoData", panel.transform());
    ScreenParts::Text(none.transform(), "Label", "暂无课程记录", Vector3(0, 200, 0), 800,
                      ScreenParts::kCaptionSize);
    none.SetActive(false);
    records.haveData = &pages;
    records.noData = &none;
    SwitchButton(panel.transform(), "CloseButton", "返回 (Esc)", -780, KeyCode::Escape, content, panel);
    return panel;
}

// Builds the detail panel and stores the address of each figure in its component. The close button
// is missing here because it leads to the list, which is built later.
template <class Family>
engine::GameObject& RecordDetail(engine::Transform& ui) {
    engine::GameObject& panel = ViewBuilder::Node("RecordDetail", ui);
    // Off before the component is added, as in the record list, so the panel is not active while
    // its figure pointers are unset.
    panel.SetActive(false);
    engine::GameObject& backdrop = Backdrop(panel.transform(), "result_bg");
    auto& detail = panel.AddComponent<ClassDataDetail<Family>>();
    detail.fullScreens = {&backdrop};
    engine::Transform& figures = panel.transform();
    ScreenParts::Text(figures, "Title", "课程详情", Vector3(0, 870, 0), 800, ScreenParts::kCaptionSize);
    detail.labelSportTime = &ScreenParts::Figure(figures, "SportTime", "时长", Vector3(-340, 740, 0), 320);
    detail.labelDistance = &ScreenParts::Figure(figures, "Distance", "距离", Vector3(0, 740, 0), 320);
    detail.labelCalories =
        &ScreenParts::Figure(figures, "Calories", "卡路里 kcal", Vector3(340, 740, 0), 320);
    detail.labelAvgPower =
        &ScreenParts::Figure(figures, "AvgPower", "平均功率 W", Vector3(-200, 560, 0), 380);
    detail.labelAvgHeart =
        &ScreenParts::Figure(figures, "AvgHeart", "平均心率 bpm", Vector3(200, 560, 0), 380);
    // The detail component is passed as a ClassCurvesPanel, so the curves and bars are wired into
    // the same object that holds the five figures.
    CurvesArea(panel.transform(), detail, -60);
    return panel;
}

}  // namespace

// Builds the panels in dependency order: content and detail first, then the list, which takes
// references to both. The two buttons that open the list come last, since each needs its address.
template <class Family>
void SelectScene() {
    engine::GameObject& root = engine::GameObject::Create("UI Root");
    root.AddComponent<engine::UIRoot>();
    engine::Transform& ui = root.transform();
    ScreenParts::Box(ui, "Backdrop", "select_bg", Vector3::zero(), 1080, 1920, 0);
    // The client first: the record list fetches through it as soon as it is shown.
    engine::GameObject::Create(std::string(Family::kName) + "Php", &ui).AddComponent<ClassPhp<Family>>();
    engine::GameObject& content = Classes<Family>(ui);
    engine::GameObject& detail = RecordDetail<Family>(ui);
    engine::GameObject& list = RecordList<Family>(ui, content, detail);
    SwitchButton(content.transform(), "RecordsButton", "课程记录 (R)", -560, KeyCode::R, list, content);
    // Escape is bound on all three panels and goes one step back each time: detail to list, list
    // to classes, classes to the family's return scene.
    SwitchButton(detail.transform(), "CloseButton", "返回 (Esc)", -830, KeyCode::Escape, list, detail);
}

// The template's body is visible only in this file, while the scene registration takes its address
// elsewhere. Without these instantiations the program would not link.
template void SelectScene<BikeFamily>();
template void SelectScene<SkiFamily>();

}  // namespace classes::screens
