#include "games/solo/shark/SharkHud.h"

#include <array>
#include <string>

#include "app/kit/ViewBuilder.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIPanel.h"
#include "games/common/CommonSetSportData.h"
#include "games/common/KitScenes.h"
#include "games/common/SceneButtons.h"
#include "games/solo/common/BackKeyButton.h"
#include "games/solo/common/RowingScreenParts.h"
#include "games/solo/shark/SharkScenes.h"

namespace shark {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using solo::RowingScreenParts;

constexpr float kBarY = 475;
constexpr int kFigureWidth = 260;
constexpr int kSignFontSize = 180;
// Over the scene's own widgets, under the kit's panels.
constexpr int kSignsDepth = 5;

const Color kWarningColor{1.f, 0.3f, 0.3f};
const Color kWarningTint{1.f, 0.6f, 0.6f};
const Color kWinColor{0.4f, 1.f, 0.5f};
const Color kHintColor{0.8f, 0.85f, 0.9f};

// A figure of the head-up bar: its name above its value; the value's label is returned.
engine::UILabel& Figure(Transform& bar, const char* name, const char* caption, float x) {
    GameObject& figure = ViewBuilder::Node(name, bar, Vector3(x, 0, 0));
    RowingScreenParts::Text(figure.transform(), "Caption", caption, Vector3(0, 32, 0), kFigureWidth, 40)
        .SetColor(kHintColor);
    return RowingScreenParts::Text(figure.transform(), "Value", "0", Vector3(0, -22, 0), kFigureWidth,
                                   RowingScreenParts::kCaptionFontSize);
}

void HeadUpBar(Transform& ui, const SharkCourse& course, SharkHud& hud) {
    GameObject& bar = ViewBuilder::Node("HeadUp", ui, Vector3(0, kBarY, 0));
    ViewBuilder::Sprite(bar, "hud_bar", 1920, 130, 1).SetAlpha(0.85f);
    RowingScreenParts::Text(bar.transform(), "Level", course.title, Vector3(-560, 0, 0), 360);
    hud.labelTime = &Figure(bar.transform(), "Time", "时间", -250);
    hud.labelDistance = &Figure(bar.transform(), "Distance", "距离（米）", 20);
    hud.labelSPM = &Figure(bar.transform(), "SPM", "桨频", 290);
    hud.labelCalories = &Figure(bar.transform(), "Calories", "卡路里", 560);
    hud.labelBPM = &Figure(bar.transform(), "BPM", "心率", 830);
}

void ReadyGo(Transform& ui, SharkHud& hud) {
    GameObject& signs = ViewBuilder::Node("ReadyGo", ui);
    signs.AddComponent<engine::UIPanel>().SetDepth(kSignsDepth);
    hud.readyGoBg = &ViewBuilder::Node("ReadyGoBg", signs.transform());
    ViewBuilder::Sprite(*hud.readyGoBg, "", 1920, 1080, 0).SetColor(Color(0, 0, 0, 0.45f));
    hud.ready =
        &RowingScreenParts::Text(signs.transform(), "Ready", "准备", Vector3::zero(), 1200, kSignFontSize)
             .gameObject();
    hud.go = &RowingScreenParts::Text(signs.transform(), "Go", "开始！", Vector3::zero(), 1200, kSignFontSize)
                  .gameObject();
    for (GameObject* sign : {hud.readyGoBg, hud.ready, hud.go}) sign->SetActive(false);
}

void Notices(Transform& ui, SharkHud& hud) {
    hud.warning = &ViewBuilder::Node("Warning", ui, Vector3(0, 250, 0));
    ViewBuilder::Sprite(*hud.warning, "shark_warning", 1000, 120, 2).SetColor(kWarningTint);
    RowingScreenParts::Text(hud.warning->transform(), "Label", "危险！鲨鱼就在身后！", Vector3::zero(), 960,
                            RowingScreenParts::kCaptionFontSize);
    hud.warning->SetActive(false);

    hud.bleConncet = &ViewBuilder::Node("BleConnect", ui, Vector3(0, -380, 0));
    ViewBuilder::Sprite(*hud.bleConncet, "ble_banner", 1500, 100, 2).SetAlpha(0.9f);
    RowingScreenParts::Text(hud.bleConncet->transform(), "Label",
                            "划船机未连接：请在大厅连接划船机，或按 F12 用数字键划船", Vector3::zero(), 1460);
    hud.bleConncet->SetActive(false);

    RowingScreenParts::Text(ui, "Keys", "F12 切换划船机 / 键盘　　数字键 1–6 调速，0 停船",
                            Vector3(0, -505, 0), 1500, 40)
        .SetColor(kHintColor);
}

// The kit's result panel with the outcome above its figures and the way to the level select.
void Result(Transform& ui, GameObject& audios, SharkHud& hud) {
    hud.result = engine::Templates::Instantiate(gamekit::KitTemplates::resultPanel, &ui);
    if (!hud.result)
        return;
    hud.result->GetComponent<gamekit::CommonSetSportData>()->audio = &audios;
    Transform& panel = hud.result->transform();
    engine::UILabel& success =
        RowingScreenParts::Text(panel, "Success", "成功逃脱！", Vector3(0, 290, 0), 900, 56);
    success.SetColor(kWinColor);
    engine::UILabel& fail =
        RowingScreenParts::Text(panel, "Fail", "被鲨鱼追上了！", Vector3(0, 290, 0), 900, 56);
    fail.SetColor(kWarningColor);
    hud.success = &success.gameObject();
    hud.fail = &fail.gameObject();
    hud.success->SetActive(false);
    hud.fail->SetActive(false);
    auto& toSelect = RowingScreenParts::Button(panel, "SelectButton", "选择关卡", Vector3(0, -225, 0), 400)
                         .AddComponent<gamekit::CommonButtonToPage>();
    toSelect.id = 1;
    toSelect.sceneName = SharkScenes::select;
}

// The exit button opens the kit's exit dialog and pauses the game; its OK shows the result panel.
void Exit(Transform& ui, SharkHud& hud) {
    GameObject* dialog = engine::Templates::Instantiate(gamekit::KitTemplates::exitDialog, &ui);
    GameObject& exit = RowingScreenParts::Button(ui, "ExitButton", "退出", Vector3(-860, kBarY, 0), 170);
    auto& back = exit.AddComponent<gamekit::CommonButtonBack>();
    back.times = gamekit::CommonButtonBack::OpenExitDialog;
    back.exitDialog = dialog;
    exit.AddComponent<solo::BackKeyButton>();
    if (!dialog)
        return;
    if (Transform* ok = dialog->transform().Find("OKButton"))
        ok->GetComponent<gamekit::CommonButtonOK>()->dataDialog = hud.result;
}

}  // namespace

SharkHud SharkHud::Build(Transform& ui, const SharkCourse& course, GameObject& audios) {
    SharkHud hud;
    HeadUpBar(ui, course, hud);
    ReadyGo(ui, hud);
    Notices(ui, hud);
    Result(ui, audios, hud);
    Exit(ui, hud);
    return hud;
}

}  // namespace shark
