// The overlays of the target-training scene: the relax panel, the count-in, the pause and end
// dialogs, the hint and the device-link banner.

#include <array>
#include <string>

#include "app/kit/ViewBuilder.h"
#include "games/common/SceneButtons.h"
#include "training/rowing/BTRunButtons.h"
#include "training/rowing/BTRunViews.h"
#include "training/rowing/BTTargetViews.h"
#include "training/rowing/BTViewParts.h"
#include "training/rowing/RowingScenes.h"

namespace rowing::views {
namespace {

using engine::Vector3;
using Parts = BTViewParts;

// Depths set the stacking: the run screen is built at depth 0, the relax and result panels at 10,
// the dialogs at 20 and the count-in at 25, so a dialog opened during a rest lies above the relax
// panel.
constexpr int kRelaxDepth = 10;
constexpr int kDialogDepth = 20;
constexpr int kCountDepth = 25;
constexpr int kCountFont = 320;

// A dialog over a dimmed screen: its frame and its message.
engine::GameObject& Dialog(engine::Transform& ui, const std::string& name, const std::string& message,
                           int height) {
    // Built hidden; a dialog comes up when a button lists it in showUI or hit, as the button bar
    // of the run screen does.
    engine::GameObject& dialog = Parts::Overlay(name, ui, kDialogDepth, false);
    Parts::Backdrop("Backdrop", dialog.transform(), Vector3::zero(), Parts::kCanvasWidth,
                    Parts::kCanvasHeight, "dim");
    Parts::Backdrop("Frame", dialog.transform(), Vector3::zero(), 860, height, "dialog_bg");
    // Measured from the middle of the frame, so the message stays 120 below its top edge at either
    // height: 500 gives y = 130, 900 gives y = 330.
    Parts::Label(dialog.transform(), "Label", message, Vector3(0, static_cast<float>(height) / 2 - 120, 0),
                 780, Parts::kCaption);
    return dialog;
}

void HintText(engine::Transform& panel) {
    const std::array<const char*, 6> lines{"按计划逐组划行：",         "计时组到时结束，",
                                           "计距组划满距离结束。",     "每组结束后休息，可跳过休息。",
                                           "心率超过最大心率时提醒，", "最大心率为220减去年龄。"};
    // Lines run from y = 240 down in steps of 80 to -160, which fits between the message at 330
    // and the close button at -320. A seventh line would come to -240 and crowd the button.
    for (std::size_t i = 0; i < lines.size(); ++i)
        Parts::Label(panel, "Line" + std::to_string(i), lines[i],
                     Vector3(0, 240 - 80 * static_cast<float>(i), 0), 800, Parts::kBody);
}

}  // namespace

// Hands its labels and bar to the sequencer by reference and leaves their texts empty. It needs
// scene.sequencer, scene.ui and a finished button bar, so it has to run after RunScreen.
void RelaxPanel(TargetScene& scene) {
    BTNewTargetPlayerControl& sequencer = *scene.sequencer;
    engine::GameObject& relax = Parts::Overlay("UIRelax", *scene.ui, kRelaxDepth, false);
    sequencer.UIRelax = &relax;
    engine::Transform& panel = relax.transform();
    Parts::Backdrop("Backdrop", panel, Vector3::zero(), Parts::kCanvasWidth, Parts::kCanvasHeight, "dim");
    Parts::Backdrop("Frame", panel, Vector3::zero(), 960, 1200, "dialog_bg");
    sequencer.labelTitleHint =
        &Parts::Label(panel, "LabelTitleHint", "", Vector3(0, 500, 0), 900, Parts::kTitle);
    // Two by two grid: centres at x = -220 and 220 with a width of 400 leave a gap of 40 between
    // the columns.
    sequencer.labelRelaxTime = &Parts::Figure(panel, "Time", "时间", Vector3(-220, 330, 0), 400);
    sequencer.labelRelaxDistance = &Parts::Figure(panel, "Distance", "距离(米)", Vector3(220, 330, 0), 400);
    sequencer.labelRelaxCalories = &Parts::Figure(panel, "Calories", "卡路里", Vector3(-220, 130, 0), 400);
    sequencer.labelRelaxSpeed = &Parts::Figure(panel, "Speed", "平均速度(米/秒)", Vector3(220, 130, 0), 400);
    sequencer.labelRelaxHint =
        &Parts::Label(panel, "LabelRelaxHint", "", Vector3(0, -60, 0), 800, Parts::kCaption);
    sequencer.progressFrontRelax = &Parts::Bar(panel, "ProgressFrontRelax", Vector3(0, -160, 0), 700);
    sequencer.labelRelaxTimeCount =
        &Parts::Label(panel, "LabelRelaxTimeCount", "", Vector3(0, -270, 0), 400, Parts::kFigure);
    auto& skip = Parts::Button(panel, "JumpRelaxButton", "跳过休息", Vector3(0, -450, 0), 400)
                     .AddComponent<BTButtonJumpRelax>();
    // Copies the reference as it stands now. Buttons() sets UIButtons while the run screen is
    // built; called earlier, this list would hold an empty reference and skipping a rest would not
    // bring the bar back.
    skip.showUI = {sequencer.UIButtons};
}

// The overlay itself stays on and its parts start off, because StartTraining switches just the
// background, the glow and the digits, never their parent.
void CountIn(TargetScene& scene) {
    BTTargetStageControl& stage = *scene.stage;
    engine::GameObject& count = Parts::Overlay("CountIn", *scene.ui, kCountDepth, true);
    engine::GameObject& background = Parts::Backdrop("CountsBG", count.transform(), Vector3::zero(),
                                                     Parts::kCanvasWidth, Parts::kCanvasHeight, "dim");
    background.SetActive(false);
    stage.countsBG = &background;
    engine::GameObject& effect = ViewBuilder::Node("CountTX", count.transform());
    ViewBuilder::Sprite(effect, "count_glow", 500, 500, 2);
    effect.SetActive(false);
    stage.countTX = &effect;
    // The order is the order of display: StartTraining shows counts[0] first and steps upwards.
    // stage.counts must have a place for each text here.
    const std::array<const char*, 4> texts{"3", "2", "1", "GO"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        engine::UILabel& label = Parts::Label(count.transform(), "Count" + std::to_string(i), texts[i],
                                              Vector3::zero(), 600, kCountFont, 3);
        // All the texts share one spot in the middle, so they must start off and be shown one at a
        // time.
        label.gameObject().SetActive(false);
        stage.counts[i] = &label.gameObject();
    }
}

// Must run before RunScreen: the button bar copies pauseDialog, endDialog and hintPanel into its
// buttons.
void RunDialogs(TargetScene& scene) {
    engine::Transform& ui = *scene.ui;
    engine::GameObject& pause = Dialog(ui, "PauseDialog", "训练已暂停", 500);
    // BuildTargetScene finds this button for the back key by the path
    // "PauseDialog/ContinueButton". A changed dialog or button name must be changed there too; the
    // same goes for the cancel and close buttons below.
    Parts::Button(pause.transform(), "ContinueButton", "继续", Vector3(0, -120, 0), 360)
        .AddComponent<BTButtonContinue>()
        .hideUI = {&pause};
    scene.pauseDialog = &pause;

    engine::GameObject& end = Dialog(ui, "EndDialog", "是否结束训练?", 500);
    Parts::Button(end.transform(), "CancelButton", "取消", Vector3(-200, -120, 0), 320)
        .AddComponent<BTSwitchButton>()
        .hideUI = {&end};
    auto& leave = Parts::Button(end.transform(), "OKButton", "确定", Vector3(200, -120, 0), 320)
                      .AddComponent<gamekit::CommonButtonToPage>();
    leave.id = 1;
    leave.sceneName = RowingScenes::menu;
    scene.endDialog = &end;

    engine::GameObject& hint = Dialog(ui, "HintPanel", "训练说明", 900);
    HintText(hint.transform());
    Parts::Button(hint.transform(), "CloseButton", "知道了", Vector3(0, -320, 0), 360)
        .AddComponent<BTButtonHideHit>()
        .hit = &hint;
    scene.hintPanel = &hint;

    // The stage decides each frame in SetBleControl whether this banner is wanted, so no button
    // handles it.
    scene.stage->bleConncet = &BTRunViews::LinkBanner(ui);
}

}  // namespace rowing::views
