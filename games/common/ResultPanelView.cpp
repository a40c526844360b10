// The result panel and the exit dialog of a run.

#include <string>

#include "app/kit/ViewBuilder.h"
#include "app/state/ConstString.h"
#include "games/common/CommonButtonWXShare.h"
#include "games/common/CommonSetSportData.h"
#include "games/common/KitScreens.h"
#include "games/common/KitViewParts.h"
#include "games/common/SceneButtons.h"

namespace gamekit::screens {
namespace {

using engine::Vector3;

// Distance between figure rows: starting at 220 they stand at 220, 110, 0 and -110, clear of the
// buttons at -340.
constexpr int kRowHeight = 110;

// One figure of the panel: its caption on the left, its value on the right.
engine::UILabel& Figure(engine::Transform& panel, const std::string& name, const std::string& caption,
                        float y) {
    // The row node carries the height, so caption and value need only their sideways offsets: two
    // widths of 400 centred at -200 and 200 meet in the middle without overlapping.
    engine::GameObject& row = ViewBuilder::Node(name, panel, Vector3(0, y, 0));
    KitViewParts::Caption(row.transform(), "Caption", caption, Vector3(-200, 0, 0), 400);
    // The value starts empty and its label is returned, so that the caller can wire it into the
    // component that fills it.
    return KitViewParts::Caption(row.transform(), "Value", "", Vector3(200, 0, 0), 400);
}

}  // namespace

// Builds the backdrop, then the figures, then the buttons, all under one root that the caller
// receives still hidden.
engine::GameObject& ResultPanel(engine::Transform* parent) {
    engine::GameObject& root = KitViewParts::Overlay("CommonResultPanel", parent, KitViewParts::kPanelDepth);
    // Hidden before the figures and buttons get their components, so that these begin to act when
    // the scene shows the panel, not while it is being built.
    root.SetActive(false);
    ViewBuilder::Sprite(root, "panel_bg", KitViewParts::kPanelWidth, 900, 1);
    ViewBuilder::TouchArea(root);  // the run's controls below stay out of reach
    KitViewParts::Caption(root.transform(), "Title", "运动结果", Vector3(0, 360, 0));
    auto& figures = root.AddComponent<CommonSetSportData>();
    figures.labelTime = &Figure(root.transform(), "Time", "时间", 220);
    figures.labelDistance = &Figure(root.transform(), "Distance", "距离（米）", 220 - kRowHeight);
    figures.labelCalories = &Figure(root.transform(), "Calories", "卡路里", 220 - 2 * kRowHeight);
    figures.labelSPM = &Figure(root.transform(), "SPM", "桨频（次/分）", 220 - 3 * kRowHeight);

    // Three buttons of the default width 300, centred 310 apart, leave gaps of 10 and span 920 of
    // the panel's 960.
    KitViewParts::Button(root.transform(), "AgainButton", "再来一次", Vector3(-310, -340, 0))
        .AddComponent<CommonButtonAgain>();
    KitViewParts::Button(root.transform(), "ShareButton", "分享", Vector3(0, -340, 0))
        .AddComponent<CommonButtonWXShare>();
    KitViewParts::Button(root.transform(), "PageButton", "返回首页", Vector3(310, -340, 0))
        .AddComponent<CommonButtonToPage>()
        .id = 1;
    return root;
}

// Uses the dialog depth of 20, so it draws over a kit panel at 10 when both are open.
engine::GameObject& ExitDialog(engine::Transform* parent) {
    engine::GameObject& root = KitViewParts::Overlay("CommonExitDialog", parent, KitViewParts::kDialogDepth);
    root.SetActive(false);
    ViewBuilder::Sprite(root, "dialog_bg", 800, 500, 1);
    ViewBuilder::TouchArea(root);
    KitViewParts::Caption(root.transform(), "Label", "是否确定退出?", Vector3(0, 80, 0), 700);
    engine::GameObject& cancel =
        KitViewParts::Button(root.transform(), "CancelButton", ConstString::Cancel, Vector3(-180, -130, 0));
    // Both buttons are given the dialog's root, not their own object, as the dialog they belong
    // to.
    cancel.AddComponent<CommonButtonCancel>().exitDialog = &root;
    engine::GameObject& ok =
        KitViewParts::Button(root.transform(), "OKButton", ConstString::Ensure, Vector3(180, -130, 0));
    ok.AddComponent<CommonButtonOK>().exitDialog = &root;
    return root;
}

}  // namespace gamekit::screens
