// The free training screen of a machine: the live figures, the resistance buttons, the two charts
// behind their switch, the sound switch, and the quit confirmation that ends the workout with the
// kit's statistics upload.

#include "app/kit/GenericButtons.h"
#include "app/kit/ViewBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Input.h"
#include "engine/ui/UIRoot.h"
#include "games/common/CommonTimeToShowUI.h"
#include "games/common/KitViewParts.h"
#include "games/common/SceneButtons.h"
#include "games/common/ScreenParts.h"
#include "training/free/FreeScreens.h"

namespace freetraining::screens {
namespace {

using engine::KeyCode;
using engine::Vector3;
using gamekit::ScreenParts;

// Length given to the sound clip; as the source loops, the sound starts over after 240 s.
constexpr float kMusicSeconds = 240;
// Seconds between the end panel's appearance and that of its leave button.
constexpr float kEndButtonAfter = 1;

// Binds a click to a controller method by its name. The compiler cannot check the string, so
// renaming a method of FreeExerciseControl means changing the name passed here as well.
void Wire(engine::GameObject& button, FreeExerciseControl& control, const char* method) {
    button.AddComponent<EventButton>().events.Add(control, method);
}

// The back button (it asks whether to end) is returned: the end panel takes its place.
engine::GameObject& TopBar(engine::Transform& ui, FreeExerciseControl& control, const std::string& title) {
    engine::GameObject& back =
        ScreenParts::Button(ui, "BackButton", "返回 (Esc)", Vector3(-390, 860, 0), 260, 110, KeyCode::Escape);
    Wire(back, control, "ShowQuitEnsure");
    ScreenParts::Text(ui, "Title", title, Vector3(0, 860, 0), 460, ScreenParts::kCaptionSize);
    engine::GameObject& sound = ScreenParts::Button(ui, "SoundButton", "声音 (M)", Vector3(390, 860, 0), 260,
                                                    110, KeyCode::M, "shengyin");
    Wire(sound, control, "ChangeSound");
    control.soundSprite = sound.GetComponent<engine::UISprite>();
    return back;
}

// Builds the figures and stores each label in the controller, which writes the live values into
// them. A figure dropped here leaves its reference in the controller unset.
void Figures(engine::Transform& ui, FreeExerciseControl& control) {
    control.timeLabel = &ScreenParts::Figure(ui, "Time", "运动时间", Vector3(-270, 700, 0), 480);
    control.heartrateLabel = &ScreenParts::Figure(ui, "Heart", "心率 bpm", Vector3(270, 700, 0), 400);
    control.heartrateSprite = &ScreenParts::Box(ui, "HeartIcon", "xin1", Vector3(470, 665, 0), 50, 50, 4);
    control.distanceLabel = &ScreenParts::Figure(ui, "Distance", "距离 km", Vector3(0, 520, 0), 480);
    engine::GameObject& bar = ViewBuilder::Node("DistanceProgress", ui, Vector3(0, 420, 0));
    ViewBuilder::Sprite(bar, "bar_bg", 1000, 30, 1);
    engine::UISprite& front =
        ScreenParts::Box(bar.transform(), "Front", "time_front", Vector3::zero(), 1000, 30, 2);
    // The front has the full size of the bar behind it and is cut by its fill instead of being
    // resized: at a value of 0.4 it covers 400 of the 1000 units, growing horizontally.
    front.SetType(engine::UISprite::Type::Filled);
    front.SetFillDirection(engine::UISprite::FillDirection::Horizontal);
    auto& progress = bar.AddComponent<engine::UIProgressBar>();
    progress.SetForeground(&front);
    progress.SetValue(0);
    control.distanceProgress = &progress;
    // The goal is fixed text and does not follow targetDistance, so a change of kTargetKm needs a
    // change here too.
    ScreenParts::Text(ui, "DistanceGoal", "目标 10 km", Vector3(380, 370, 0), 300, ScreenParts::kSmallSize);
    control.speedLabel = &ScreenParts::Figure(ui, "Speed", "速度 km/h", Vector3(-340, 250, 0), 320);
    control.calorieLabel = &ScreenParts::Figure(ui, "Calories", "卡路里", Vector3(0, 250, 0), 320);
    control.resistanceLabel = &ScreenParts::Figure(ui, "Resistance", "阻力", Vector3(340, 250, 0), 320);
}

void ResistanceButtons(engine::Transform& ui, FreeExerciseControl& control) {
    Wire(ScreenParts::Button(ui, "ReduceButton", "阻力 − (↓)", Vector3(-250, 100, 0), 440, 110,
                             KeyCode::DownArrow),
         control, "ReduceResistance");
    Wire(ScreenParts::Button(ui, "AddButton", "阻力 + (↑)", Vector3(250, 100, 0), 440, 110, KeyCode::UpArrow),
         control, "AddResistance");
}

// Carries the pointers from Chart to Charts, which copies them into the controller; it owns
// nothing.
struct ChartPanel {
    engine::GameObject* panel;
    engine::LineChart* chart;
    engine::UILabel* label;
};

// Builds one chart panel. Caption, value and curve all hang under the returned panel, so switching
// that one object hides or shows them together. Both charts get the same position, which works
// because one is shown at a time. The plot is 560 high around y = -20, so its top edge lies at
// 260, just below the caption line at 300.
ChartPanel Chart(engine::Transform& ui, const std::string& name, const std::string& caption) {
    engine::GameObject& panel = ViewBuilder::Node(name, ui, Vector3(0, -470, 0));
    ScreenParts::Text(panel.transform(), "Caption", caption, Vector3(-250, 300, 0), 460);
    engine::UILabel& label =
        ScreenParts::Text(panel.transform(), "Value", "0", Vector3(250, 300, 0), 460, 48);
    engine::GameObject& chart = ViewBuilder::Node("Chart", panel.transform(), Vector3(0, -20, 0));
    ViewBuilder::Sprite(chart, "chart_bg", 1000, 560, 2);
    return {&panel, &chart.AddComponent<engine::LineChart>(), &label};
}

void Charts(engine::Transform& ui, FreeExerciseControl& control) {
    Wire(ScreenParts::Button(ui, "ChartButton", "切换图表 (C)", Vector3(0, -40, 0), 520, 100, KeyCode::C),
         control, "ChangeChart");
    // The two value labels differ in meaning: this one holds the highest heart rate of the
    // workout, the one of the power panel the current power. Neither panel is switched off here;
    // that is left to the controller.
    const ChartPanel heart = Chart(ui, "HeartChart", "心率曲线 · 最高心率");
    control.hrChartObj = heart.panel;
    control.chart = heart.chart;
    control.maxHeartrateLabel = heart.label;
    const ChartPanel power = Chart(ui, "PowerChart", "功率曲线 · 当前功率 W");
    control.powerChartObj = power.panel;
    control.powerChart = power.chart;
    control.powerLabel = power.label;
}

// Common frame of the quit question and the end panel. It is returned switched off, and the
// callers add their buttons to it afterwards.
engine::GameObject& Dialog(engine::Transform& ui, const std::string& name, const std::string& caption) {
    engine::GameObject& dialog =
        gamekit::KitViewParts::Overlay(name, &ui, gamekit::KitViewParts::kDialogDepth);
    ViewBuilder::Sprite(dialog, "dialog_box", 900, 560, 1);
    ViewBuilder::TouchArea(dialog);  // the screen below stays out of reach
    ScreenParts::Text(dialog.transform(), "Label", caption, Vector3(0, 120, 0), 860,
                      ScreenParts::kCaptionSize);
    dialog.SetActive(false);
    return dialog;
}

// The end of the workout: the kit's once-per-run statistics upload when it is shown, then the way
// out in place of the screen's back button.
engine::GameObject& EndPanel(engine::Transform& ui, FreeExerciseControl& control, engine::GameObject& back) {
    // The panel hangs under the screen's root and not under the quit question, so it can stay
    // visible when the question is closed.
    engine::GameObject& panel = Dialog(ui, "EndPanel", "训练结束");
    engine::GameObject& leave = ScreenParts::Button(panel.transform(), "LeaveButton", "离开 (Enter)",
                                                    Vector3(0, -120, 0), 520, 110, KeyCode::Return);
    Wire(leave, control, "Back");
    // Starts hidden because this button and the quit question's end button both use Return: the
    // key press that ends the workout must not also leave the screen.
    leave.SetActive(false);
    auto& timed = panel.AddComponent<gamekit::CommonTimeToShowUI>();
    timed.duration = kEndButtonAfter;
    timed.showUI = &leave;
    // With the back button gone, Escape can no longer raise the quit question over the end panel.
    timed.hideUI = &back;
    return panel;
}

// Asked by the back button (which also closes it again).
void QuitEnsure(engine::Transform& ui, FreeExerciseControl& control, engine::GameObject& back) {
    engine::GameObject& dialog = Dialog(ui, "QuitEnsure", "是否结束训练?");
    // The caption names Esc, but no key is passed: Escape stays with the back button, which calls
    // the same ShowQuitEnsure. With the key on both, one press would call it twice, and the second
    // call would undo the first.
    Wire(ScreenParts::Button(dialog.transform(), "GoOnButton", "继续训练 (Esc)", Vector3(-220, -120, 0), 400,
                             110),
         control, "ShowQuitEnsure");
    auto& end = ScreenParts::Button(dialog.transform(), "EndButton", "结束训练 (Enter)",
                                    Vector3(220, -120, 0), 400, 110, KeyCode::Return)
                    .AddComponent<gamekit::CommonButtonOK>();
    end.exitDialog = &dialog;
    // The end panel is built here so that the end button can be given both sides of the change:
    // the question to close and the panel that follows it.
    end.dataDialog = &EndPanel(ui, control, back);
    control.quitEnsureObj = &dialog;
}

engine::AudioSource& Sound(engine::Transform& ui) {
    engine::GameObject& object = engine::GameObject::Create("FreeSound", &ui);
    auto& sound = object.AddComponent<engine::AudioSource>();
    sound.SetClip(engine::AudioClip::Register("FreeSound", kMusicSeconds));
    sound.SetLoop(true);
    // The source does not start by itself; the controller holds it through audioSource and decides
    // together with its playSound switch.
    sound.SetPlayOnAwake(false);
    return sound;
}

// Declared without a general body on purpose: a further controller class needs its own
// specialisation below, or the build fails.
template <class Control>
const char* TitleOf();
template <>
const char* TitleOf<BikeFreeCyclingControl>() {
    return "自由骑行";
}
template <>
const char* TitleOf<SkiFreeExerciseControl>() {
    return "自由训练";
}

}  // namespace

// Builds the whole scene in code. The controller comes first because the helpers after it bind
// buttons to it and fill its references; the back button made by TopBar is then passed on to
// QuitEnsure, so TopBar has to run before it.
template <class Control>
void FreeScreen() {
    engine::GameObject& root = engine::GameObject::Create("UI Root");
    root.AddComponent<engine::UIRoot>();
    engine::Transform& ui = root.transform();
    ScreenParts::Box(ui, "Backdrop", "menu_backdrop", Vector3::zero(), 1080, 1920, 0);
    auto& control = engine::GameObject::Create("FreeExerciseControl", &ui).AddComponent<Control>();
    control.audioSource = &Sound(ui);
    engine::GameObject& back = TopBar(ui, control, TitleOf<Control>());
    Figures(ui, control);
    ResistanceButtons(ui, control);
    Charts(ui, control);
    QuitEnsure(ui, control, back);
}

// The header only declares the template, and its body is visible in this file alone. These two
// lines create the versions that the scene registration refers to; another machine needs its own
// line, or linking fails.
template void FreeScreen<BikeFreeCyclingControl>();
template void FreeScreen<SkiFreeExerciseControl>();

}  // namespace freetraining::screens
