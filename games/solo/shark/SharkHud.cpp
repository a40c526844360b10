/*
 * Lays the game's texts and panels over the 3D scene and hands back pointers to the parts that
 * change during play. Build makes the shared rowing display first, then the warning, the result
 * panel and the exit dialog, and the caller passes the pointers on to the stage and the shark. The
 * warning and the two outcome lines start hidden.
 */
#include "games/solo/shark/SharkHud.h"

#include <string>

#include "app/kit/ViewBuilder.h"
#include "engine/core/Templates.h"
#include "games/common/KitScenes.h"
#include "games/common/RowingScreenParts.h"
#include "games/common/SceneButtons.h"
#include "games/solo/shark/SharkScenes.h"

namespace shark {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using gamekit::RowingScreenParts;

const Color kWarningColor{1.f, 0.3f, 0.3f};
const Color kWarningTint{1.f, 0.6f, 0.6f};
const Color kWinColor{0.4f, 1.f, 0.5f};

void Warning(Transform& ui, SharkHud& hud) {
    hud.warning = &ViewBuilder::Node("Warning", ui, Vector3(0, 250, 0));
    ViewBuilder::Sprite(*hud.warning, "shark_warning", 1000, 120, 2).SetColor(kWarningTint);
    RowingScreenParts::Text(hud.warning->transform(), "Label", "危险！鲨鱼就在身后！", Vector3::zero(), 960,
                            RowingScreenParts::kCaptionFontSize);
    hud.warning->SetActive(false);
}

// The kit's result panel with the outcome above its figures and the way to the level select.
void Result(Transform& ui, GameObject& audios, SharkHud& hud) {
    hud.result = gamekit::RowingHud::ResultPanel(ui, audios);
    // Without the panel, result, success and fail stay null.
    if (!hud.result)
        return;
    Transform& panel = hud.result->transform();
    engine::UILabel& success =
        RowingScreenParts::Text(panel, "Success", "成功逃脱！", Vector3(0, 290, 0), 900, 56);
    success.SetColor(kWinColor);
    engine::UILabel& fail =
        RowingScreenParts::Text(panel, "Fail", "被鲨鱼追上了！", Vector3(0, 290, 0), 900, 56);
    fail.SetColor(kWarningColor);
    hud.success = &success.gameObject();
    hud.fail = &fail.gameObject();
    // Both lines sit at the same place, so they start hidden and BSStageControl::ShowResult shows
    // one of them.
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
    gamekit::RowingHud::ExitButton(ui, dialog);
    // The exit button is made even without the dialog; just the wiring of OK is skipped.
    if (!dialog)
        return;
    // The OK button is given the result panel, so Result must have filled hud.result before Exit
    // runs.
    if (Transform* ok = dialog->transform().Find("OKButton"))
        ok->GetComponent<gamekit::CommonButtonOK>()->dataDialog = hud.result;
}

}  // namespace

SharkHud SharkHud::Build(Transform& ui, const SharkCourse& course, GameObject& audios) {
    SharkHud hud;
    hud.rowing =
        gamekit::RowingHud::Build(ui, course.title, "F12 切换划船机 / 键盘　　数字键 1–6 调速，0 停船");
    Warning(ui, hud);
    Result(ui, audios, hud);
    Exit(ui, hud);
    return hud;
}

}  // namespace shark
