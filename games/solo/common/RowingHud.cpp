/*
 * Builds the widgets of a rowing screen and hands them to a stage. Build passes one RowingHud
 * through three helpers, each of which creates its part under `ui` and stores the pointers the
 * stage will need. Wire then copies them over, so it has to come after Build. The result panel and
 * the exit button stand apart and can be added or left out.
 */
#include "games/solo/common/RowingHud.h"

#include "app/kit/ViewBuilder.h"
#include "engine/core/Templates.h"
#include "engine/math/Color.h"
#include "engine/ui/UIPanel.h"
#include "games/common/CommonSetSportData.h"
#include "games/common/KitScenes.h"
#include "games/common/SceneButtons.h"
#include "games/solo/common/BackKeyButton.h"
#include "games/solo/common/RowingScreenParts.h"

namespace solo {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr int kFigureWidth = 260;
constexpr int kSignFontSize = 180;
// Over the scene's own widgets, under the kit's panels.
constexpr int kSignsDepth = 5;

const Color kHintColor{0.8f, 0.85f, 0.9f};

// A figure of the head-up bar: its name above its value; the value's label is returned.
engine::UILabel& Figure(Transform& bar, const char* name, const char* caption, float x) {
    // Caption and value hang on one node, 32 above and 22 below its middle, so moving the node
    // moves the pair.
    GameObject& figure = ViewBuilder::Node(name, bar, Vector3(x, 0, 0));
    RowingScreenParts::Text(figure.transform(), "Caption", caption, Vector3(0, 32, 0), kFigureWidth, 40)
        .SetColor(kHintColor);
    return RowingScreenParts::Text(figure.transform(), "Value", "0", Vector3(0, -22, 0), kFigureWidth,
                                   RowingScreenParts::kCaptionFontSize);
}

void HeadUpBar(Transform& ui, const std::string& title, RowingHud& hud) {
    GameObject& bar = ViewBuilder::Node("HeadUp", ui, Vector3(0, RowingHud::kBarY, 0));
    ViewBuilder::Sprite(bar, "hud_bar", 1920, 130, 1).SetAlpha(0.85f);
    RowingScreenParts::Text(bar.transform(), "Level", title, Vector3(-560, 0, 0), 360);
    // The figures stand 270 apart and are 260 wide, which leaves 10 between neighbours. A wider
    // figure needs a wider step.
    hud.labelTime = &Figure(bar.transform(), "Time", "时间", -250);
    hud.labelDistance = &Figure(bar.transform(), "Distance", "距离（米）", 20);
    hud.labelSPM = &Figure(bar.transform(), "SPM", "桨频", 290);
    hud.labelCalories = &Figure(bar.transform(), "Calories", "卡路里", 560);
    hud.labelBPM = &Figure(bar.transform(), "BPM", "心率", 830);
}

void ReadyGo(Transform& ui, RowingHud& hud) {
    GameObject& signs = ViewBuilder::Node("ReadyGo", ui);
    // A panel of its own lifts the signs and the dimming together over the scene's other widgets.
    signs.AddComponent<engine::UIPanel>().SetDepth(kSignsDepth);
    hud.readyGoBg = &ViewBuilder::Node("ReadyGoBg", signs.transform());
    ViewBuilder::Sprite(*hud.readyGoBg, "", 1920, 1080, 0).SetColor(Color(0, 0, 0, 0.45f));
    hud.ready =
        &RowingScreenParts::Text(signs.transform(), "Ready", "准备", Vector3::zero(), 1200, kSignFontSize)
             .gameObject();
    hud.go = &RowingScreenParts::Text(signs.transform(), "Go", "开始！", Vector3::zero(), 1200, kSignFontSize)
                  .gameObject();
    // Only the three children are hidden while their parent stays active, so switching on any one
    // of them is enough to show it.
    for (GameObject* sign : {hud.readyGoBg, hud.ready, hud.go}) sign->SetActive(false);
}

void Notices(Transform& ui, const std::string& keys, RowingHud& hud) {
    hud.bleConncet = &ViewBuilder::Node("BleConnect", ui, Vector3(0, -380, 0));
    ViewBuilder::Sprite(*hud.bleConncet, "ble_banner", 1500, 100, 2).SetAlpha(0.9f);
    RowingScreenParts::Text(hud.bleConncet->transform(), "Label",
                            "划船机未连接：请在大厅连接划船机，或按 F12 用数字键划船", Vector3::zero(), 1460);
    hud.bleConncet->SetActive(false);
    // The keys line hangs on `ui` and not on the banner, so it stays visible while the banner is
    // hidden.
    RowingScreenParts::Text(ui, "Keys", keys, Vector3(0, -505, 0), 1500, 40).SetColor(kHintColor);
}

}  // namespace

// The result is a set of plain pointers to objects in the scene; copying it copies no widget, and
// it must not be used after the scene's objects are gone.
RowingHud RowingHud::Build(Transform& ui, const std::string& title, const std::string& keys) {
    RowingHud hud;
    HeadUpBar(ui, title, hud);
    ReadyGo(ui, hud);
    Notices(ui, keys, hud);
    return hud;
}

// A widget added to the struct has to be copied here too, or the stage never gets it. `audios` is
// passed separately because the scene creates the music.
void RowingHud::Wire(gamekit::RowingStage& stage, GameObject* audios) const {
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
    GameObject* result = engine::Templates::Instantiate(gamekit::KitTemplates::resultPanel, &ui);
    // A missing template gives null, which the caller has to expect. A template that is found must
    // carry a CommonSetSportData, as the music is set on it directly.
    if (result)
        result->GetComponent<gamekit::CommonSetSportData>()->audio = &audios;
    return result;
}

void RowingHud::ExitButton(Transform& ui, GameObject* dialog) {
    GameObject& exit = RowingScreenParts::Button(ui, "ExitButton", "退出", Vector3(-860, kBarY, 0), 170);
    auto& back = exit.AddComponent<gamekit::CommonButtonBack>();
    // This mode makes the press open a dialog, so `exitDialog` has to be set along with it.
    back.times = gamekit::CommonButtonBack::OpenExitDialog;
    back.exitDialog = dialog;
    exit.AddComponent<BackKeyButton>();
}

}  // namespace solo
