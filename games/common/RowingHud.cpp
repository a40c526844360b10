/*
 * Builds the rowing screens' head-up display in code and hands its widgets to the stage that
 * drives them. Build makes the signs and notices first and then the bar with its five figures,
 * collecting pointers in a RowingHud; Wire copies these into a RowingStage. Bar, Figure and Signs
 * can also be called singly for a different bar. The result panel, pause panel and exit button are
 * separate additions that a RowingHud does not record.
 */
#include "games/common/RowingHud.h"

#include "app/kit/ViewBuilder.h"
#include "engine/core/Templates.h"
#include "engine/math/Color.h"
#include "engine/ui/UIPanel.h"
#include "games/common/BackKeyButton.h"
#include "games/common/CommonSetSportData.h"
#include "games/common/KitScenes.h"
#include "games/common/KitViewParts.h"
#include "games/common/RowingScreenParts.h"
#include "games/common/SceneButtons.h"

namespace gamekit {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The bar's figures stand 270 apart, so a width of 260 leaves 10 between neighbours.
constexpr int kFigureWidth = 260;
constexpr int kSignFontSize = 180;
// Over the scene's own widgets, under the kit's panels.
constexpr int kSignsDepth = 5;

const Color kHintColor{0.8f, 0.85f, 0.9f};

// The figures fill the bar from the title to its right end: the title's 360 around -560 ends at
// -380, where the first figure begins (-250 - 130), and the last ends at 830 + 130 = 960, half of
// the bar's 1920.
void HeadUpBar(Transform& ui, const std::string& title, RowingHud& hud) {
    Transform& bar = RowingHud::Bar(ui, title);
    hud.labelTime = &RowingHud::Figure(bar, "Time", "时间", -250);
    hud.labelDistance = &RowingHud::Figure(bar, "Distance", "距离（米）", 20);
    hud.labelSPM = &RowingHud::Figure(bar, "SPM", "桨频", 290);
    hud.labelCalories = &RowingHud::Figure(bar, "Calories", "卡路里", 560);
    hud.labelBPM = &RowingHud::Figure(bar, "BPM", "心率", 830);
}

void ReadyGo(Transform& ui, RowingHud& hud) {
    GameObject& signs = ViewBuilder::Node("ReadyGo", ui);
    // A panel of their own lifts the signs as a group; the depths inside it only order the shade
    // and the texts among themselves.
    signs.AddComponent<engine::UIPanel>().SetDepth(kSignsDepth);
    hud.readyGoBg = &ViewBuilder::Node("ReadyGoBg", signs.transform());
    // Black at 45 per cent opacity over the whole landscape canvas dims the scene but leaves it
    // visible.
    ViewBuilder::Sprite(*hud.readyGoBg, "", 1920, 1080, 0).SetColor(Color(0, 0, 0, 0.45f));
    hud.ready =
        &RowingScreenParts::Text(signs.transform(), "Ready", "准备", Vector3::zero(), 1200, kSignFontSize)
             .gameObject();
    hud.go = &RowingScreenParts::Text(signs.transform(), "Go", "开始！", Vector3::zero(), 1200, kSignFontSize)
                  .gameObject();
    // Each sign is hidden by itself while their parent stays active, so the stage can switch one
    // without touching the others. Hiding the parent instead would keep them all unseen.
    for (GameObject* sign : {hud.readyGoBg, hud.ready, hud.go}) sign->SetActive(false);
}

void Notices(Transform& ui, const std::string& keys, RowingHud& hud) {
    hud.bleConncet = &ViewBuilder::Node("BleConnect", ui, Vector3(0, -380, 0));
    ViewBuilder::Sprite(*hud.bleConncet, "ble_banner", 1500, 100, 2).SetAlpha(0.9f);
    RowingScreenParts::Text(hud.bleConncet->transform(), "Label",
                            "划船机未连接：请在大厅连接划船机，或按 F12 用数字键划船", Vector3::zero(), 1460);
    // Only the connection banner starts hidden; the key hint below it is shown from the start and
    // is not kept in the hud.
    hud.bleConncet->SetActive(false);
    RowingScreenParts::Text(ui, "Keys", keys, Vector3(0, -505, 0), 1500, 40).SetColor(kHintColor);
}

}  // namespace

// Signs returns a fresh hud, so it has to come first; HeadUpBar then fills in the five labels of
// that same object.
RowingHud RowingHud::Build(Transform& ui, const std::string& title, const std::string& keys) {
    RowingHud hud = Signs(ui, keys);
    HeadUpBar(ui, title, hud);
    return hud;
}

Transform& RowingHud::Bar(Transform& ui, const std::string& title) {
    GameObject& bar = ViewBuilder::Node("HeadUp", ui, Vector3(0, kBarY, 0));
    ViewBuilder::Sprite(bar, "hud_bar", 1920, 130, 1).SetAlpha(0.85f);
    RowingScreenParts::Text(bar.transform(), "Level", title, Vector3(-560, 0, 0), 360);
    return bar.transform();
}

// Caption above and value below share one node, so x places both. The value label is returned for
// later updates and reads "0" until then.
engine::UILabel& RowingHud::Figure(Transform& bar, const std::string& name, const std::string& caption,
                                   float x) {
    GameObject& figure = ViewBuilder::Node(name, bar, Vector3(x, 0, 0));
    RowingScreenParts::Text(figure.transform(), "Caption", caption, Vector3(0, 32, 0), kFigureWidth, 40)
        .SetColor(kHintColor);
    return RowingScreenParts::Text(figure.transform(), "Value", "0", Vector3(0, -22, 0), kFigureWidth,
                                   RowingScreenParts::kCaptionFontSize);
}

RowingHud RowingHud::Signs(Transform& ui, const std::string& keys) {
    RowingHud hud;
    ReadyGo(ui, hud);
    Notices(ui, keys, hud);
    return hud;
}

// Copies pointers only, so the widgets have to outlive the stage's use of them. Call it on a hud
// that is already built: widgets assigned to the hud afterwards do not reach the stage.
void RowingHud::Wire(RowingStage& stage, GameObject* audios) const {
    stage.ready = ready;
    stage.go = go;
    stage.readyGoBg = readyGoBg;
    stage.labelTime = labelTime;
    stage.labelDistance = labelDistance;
    stage.labelSPM = labelSPM;
    stage.labelCalories = labelCalories;
    stage.labelBPM = labelBPM;
    stage.audios = audios;
    stage.bleConncet = bleConncet;
}

GameObject* RowingHud::ResultPanel(Transform& ui, GameObject& audios) {
    // Found by name among the registered templates, so the kit's Register has to run earlier. A
    // null result is passed on, and the caller has to check for it.
    GameObject* result = engine::Templates::Instantiate(KitTemplates::resultPanel, &ui);
    if (result)
        result->GetComponent<CommonSetSportData>()->audio = &audios;
    return result;
}

// Laid out like the kit's exit dialog, but with the caller's texts, and its second button leads to
// a page directly.
GameObject& RowingHud::PausePanel(Transform& ui, const std::string& about, const std::string& stayCaption,
                                  const std::string& leaveCaption, const std::string& sceneName) {
    GameObject& panel = KitViewParts::Overlay("PausePanel", &ui, KitViewParts::kDialogDepth);
    ViewBuilder::Sprite(panel, "dialog_bg", 800, 500, 1);
    ViewBuilder::TouchArea(panel);
    KitViewParts::Caption(panel.transform(), "Title", "暂停", Vector3(0, 130, 0));
    KitViewParts::Caption(panel.transform(), "About", about, Vector3(0, 30, 0), 720);
    KitViewParts::Button(panel.transform(), "CancelButton", stayCaption, Vector3(-180, -130, 0))
        .AddComponent<CommonButtonCancel>()
        .exitDialog = &panel;
    auto& leave = KitViewParts::Button(panel.transform(), "PageButton", leaveCaption, Vector3(180, -130, 0))
                      .AddComponent<CommonButtonToPage>();
    leave.id = 1;
    // The result panel's button to a page sets only the id; this one also names its scene.
    leave.sceneName = sceneName;
    panel.SetActive(false);
    return panel;
}

GameObject& RowingHud::ExitButton(Transform& ui, GameObject* dialog) {
    // Shares the bar's height and sits left of its title: 170 around -860 ends at -775, and the
    // title begins at -740. As a child of ui, not of the bar, it also works on a screen without
    // one.
    GameObject& exit = RowingScreenParts::Button(ui, "ExitButton", "退出", Vector3(-860, kBarY, 0), 170);
    auto& back = exit.AddComponent<CommonButtonBack>();
    back.times = CommonButtonBack::OpenExitDialog;
    back.exitDialog = dialog;
    exit.AddComponent<BackKeyButton>();
    return exit;
}

}  // namespace gamekit
