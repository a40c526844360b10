// The in-game connect panel: title, search animation or search-again button, six device rows, page
// buttons and the connection dialog.

#include <string>

#include "app/kit/ViewBuilder.h"
#include "games/common/CommonBleConnectButtons.h"
#include "games/common/CommonBleConnectControl.h"
#include "games/common/KitScreens.h"
#include "games/common/KitViewParts.h"

namespace gamekit::screens {
namespace {

using engine::Vector3;

constexpr int kRows = 6;
constexpr int kArrowPairs = 4;
constexpr float kFirstRowY = 220;
// Row 0 sits at 220 and row 5 at 220 - 525 = -305; rows 95 high leave gaps of 10 and stay above
// the page buttons at -420.
constexpr float kRowStep = 105;
// Shared by the search animation and the search-again button, which take turns in the same place.
constexpr float kSearchY = 340;

// The animated Bluetooth icon with its arrow pairs and caption; shown while a scan runs.
engine::GameObject& SearchIndicator(engine::Transform& panel) {
    engine::GameObject& searching = ViewBuilder::Node("Searching", panel, Vector3(0, kSearchY, 0));
    auto& animation = searching.AddComponent<CommonTimedBleAnimation>();
    engine::GameObject& icon = ViewBuilder::Node("Ble", searching.transform(), Vector3(-200, 0, 0));
    animation.ble = &ViewBuilder::Sprite(icon, "5x", 80, 80, 3);
    for (int i = 0; i < kArrowPairs; ++i) {
        // The four pairs stand 60, 85, 110 and 135 from the icon's centre; being children of the
        // icon, they move with it.
        const float offset = 60 + 25 * static_cast<float>(i);
        const std::string number = std::to_string(i);
        animation.left.emplace_back(&ViewBuilder::Sprite(
            ViewBuilder::Node("Left" + number, icon.transform(), Vector3(-offset, 0, 0)), "", 16, 50, 3));
        animation.right.emplace_back(&ViewBuilder::Sprite(
            ViewBuilder::Node("Right" + number, icon.transform(), Vector3(offset, 0, 0)), "", 16, 50, 3));
    }
    KitViewParts::Caption(searching.transform(), "Label", "正在搜索设备…", Vector3(120, 0, 0), 480);
    // Starts hidden; the control's Init shows it when the scan begins.
    searching.SetActive(false);
    return searching;
}

// A device's row, hidden until the list fills it.
engine::GameObject& Row(engine::Transform& panel, int index, engine::GameObject& dialog,
                        engine::UILabel& hint) {
    engine::GameObject& row =
        ViewBuilder::Node("Row" + std::to_string(index), panel,
                          Vector3(0, kFirstRowY - kRowStep * static_cast<float>(index), 0));
    ViewBuilder::Sprite(row, "row_bg", 880, 95, 2);
    ViewBuilder::TouchArea(row);
    // BuildRows looks up both labels by these exact child names, so a renamed child would leave
    // its text unfilled.
    KitViewParts::Caption(row.transform(), "LabelName", "", Vector3(-210, 0, 0), 420);
    KitViewParts::Caption(row.transform(), "LabelAddress", "", Vector3(230, 0, 0), 400);
    auto& button = row.AddComponent<CommonButtonConnectBle>();
    // All rows share the one dialog and its hint label, since they belong to the panel and not to
    // a row.
    button.dialog = &dialog;
    button.labelHint = &hint;
    row.SetActive(false);
    return row;
}

}  // namespace

// The build order matters: the dialog and its hint must exist before the rows that refer to them,
// and the search animation before the button that restarts it. `pannelMain` is not set here,
// although ConnectState shows it at the end.
engine::GameObject& ConnectPanel(engine::Transform* parent) {
    engine::GameObject& root =
        KitViewParts::Overlay("CommonBleConnectPanel", parent, KitViewParts::kPanelDepth);
    ViewBuilder::Sprite(root, "panel_bg", KitViewParts::kPanelWidth, 1000, 1);
    ViewBuilder::TouchArea(root);
    KitViewParts::Caption(root.transform(), "Title", "连接设备", Vector3(0, 440, 0));
    auto& control = root.AddComponent<CommonBleConnectControl>();

    engine::GameObject& dialog =
        KitViewParts::Overlay("Dialog", &root.transform(), KitViewParts::kDialogDepth);
    ViewBuilder::Sprite(dialog, "dialog_bg", 800, 400, 1);
    ViewBuilder::TouchArea(dialog);
    control.dialogLoading = &ViewBuilder::Node("DialogLoading", dialog.transform(), Vector3(0, 70, 0));
    ViewBuilder::Sprite(*control.dialogLoading, "loading", 100, 100, 2);
    control.dialogState = &ViewBuilder::Node("DialogState", dialog.transform(), Vector3(0, 70, 0));
    ViewBuilder::Sprite(*control.dialogState, "5d", 100, 100, 2);
    // The dialog opens on its loading picture; ShowConnected swaps the two pictures, and
    // ConnectState swaps them back.
    control.dialogState->SetActive(false);
    control.labelHint = &KitViewParts::Caption(dialog.transform(), "LabelHint", "", Vector3(0, -80, 0), 700);
    dialog.SetActive(false);

    control.searching = &SearchIndicator(root.transform());
    engine::GameObject& again =
        KitViewParts::Button(root.transform(), "SearchAgain", "重新搜索", Vector3(0, kSearchY, 0));
    again.AddComponent<CommonButtonResearchBle>().searching = control.searching;
    // Hidden while the first scan runs; StepScan shows it when the scan time is over and hides the
    // animation.
    again.SetActive(false);
    control.btnSearch = &again;

    // The order in bleList decides which device a row gets: row i of page p shows device 6p + i,
    // so the rows are added from top to bottom.
    for (int i = 0; i < kRows; ++i)
        control.bleList.emplace_back(&Row(root.transform(), i, dialog, *control.labelHint));
    KitViewParts::Button(root.transform(), "PageLast", "上一页", Vector3(-250, -420, 0))
        .AddComponent<CommonButtonPage>()
        .isAdd = false;
    // Keeps the default of `isAdd`, which the button for the previous page overrides with false.
    KitViewParts::Button(root.transform(), "PageNext", "下一页", Vector3(250, -420, 0))
        .AddComponent<CommonButtonPage>();
    return root;
}

}  // namespace gamekit::screens
