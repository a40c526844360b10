// The course scene: the controller with everything it is wired to. The main panel holds the top bar
// (back button, course time), the scenery and rest views with their skip buttons, the live figures
// against the targets and the lap bar; the hint panel holds the intro panels, the technique demo and
// the start button. Above them: the count-down, the voice hints, the end hint, the connection
// overlay, the exit dialog, the result panel and the detail sheet.

#include <array>
#include <string>
#include <vector>

#include "app/kit/ViewBuilder.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Input.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"
#include "games/common/CommonAudioControl.h"
#include "games/common/CommonBleConnectControl.h"
#include "games/common/CommonGlobal.h"
#include "games/common/KitScenes.h"
#include "games/common/KitViewParts.h"
#include "games/common/SceneButtons.h"
#include "games/common/TimedTransformEffects.h"
#include "training/course/BCGlobal.h"
#include "training/course/BCMovePlayerControl.h"
#include "training/course/BCRuleControl.h"
#include "training/course/BCStageButtons.h"
#include "training/course/BCStageControl.h"
#include "training/course/BCTimedAlpha.h"
#include "training/course/BCViewControl.h"
#include "training/course/BCVoiceHintControl.h"
#include "training/course/CourseScenes.h"
#include "training/course/CourseScreenParts.h"

namespace course::screens {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using gamekit::KitViewParts;

constexpr int kSceneryPictures = 3;
constexpr std::array<const char*, kSceneryPictures> kSceneryCaptions = {"晨光湖面", "江畔垂柳", "海湾落日"};
constexpr int kVoiceHints = 6;  // one per row period of the longest course
// Four marks bound three gaps of 1000 m, which together make the lap of
// BCStageControl::kLapMetres, 3000 m.
constexpr int kLapMarkCount = 4;
// Shared by the bar, its fill, the marks and the marker's track, so that a change of width keeps
// them aligned.
constexpr float kLapBarWidth = 900;

// Keys of the course scene: each key presses the first of its buttons that is shown. Return starts
// the course, confirms the exit dialog or opens the detail sheet; Escape closes the detail sheet or
// the exit dialog, leaves the result for the hall, or opens the exit dialog; Space skips.
class BCStageKeys : public engine::Component {
public:
    // The order of `buttons` is the order of precedence for the key. An empty entry is allowed and
    // is passed over.
    struct Binding {
        engine::KeyCode key;
        gamekit::ObjectList buttons;
    };
    std::vector<Binding> bindings;

protected:
    // Visibility is tested with the parents included, so a button inside a hidden panel does not
    // take the key from one further down its list. With none shown the press has no effect.
    void Update() override {
        for (const Binding& binding : bindings) {
            if (!engine::Input::GetKeyDown(binding.key))
                continue;
            for (const engine::Ref<GameObject>& button : binding.buttons) {
                if (button && button->activeInHierarchy()) {
                    engine::UIEventSystem::Click(*button);
                    // Stops after one click, since that click may show another button of the same
                    // list, which would otherwise be pressed by the same key stroke.
                    break;
                }
            }
        }
    }
};

// A figure: its caption above its value; the value label is returned.
engine::UILabel& Figure(Transform& parent, const std::string& name, const std::string& caption,
                        const Vector3& position) {
    // Caption and value are placed relative to this node: a figure at y 200 has its caption at 250
    // and its value at 180 in the parent's coordinates.
    GameObject& node = ViewBuilder::Node(name, parent, position);
    Text(node.transform(), "Caption", caption, Vector3(0, 50, 0), 300, FontSizes::kSmall);
    return Text(node.transform(), "Value", "0", Vector3(0, -20, 0), 300, FontSizes::kTitle);
}

// Appends the intro panels in course order, so `hintView[i]` belongs to the course whose name is
// `className[i]`. It also sets `introBackground`, which the start button's hide list needs later.
void BuildIntro(GameObject& hintPanel, BCStageControl& stage) {
    // One text per course, in the order of BCGlobal::className. Adding a course needs a text here
    // too, because a missing entry would be a null pointer.
    static const std::array<const char*, BCGlobal::kCourseCount> kIntroTexts = {
        "五节五分钟的划行，每节之后休息一分钟，适合初次上机的划船者。",
        "三节十分钟的划行，每节之后休息半分钟，塑造线条。",
        "六节八分钟的划行，每节之后休息半分钟，持续燃脂。",
        "四节十五分钟的划行，每节之后休息一分钟，提升耐力。",
        "六节十五分钟的划行，每节之后休息一分钟，高强度训练。",
    };
    GameObject& background = ViewBuilder::Node("IntroBackground", hintPanel.transform());
    ViewBuilder::Sprite(background, "bc_intro_bg", 1080, 1920, 1);
    stage.introBackground = &background;
    for (int i = 0; i < BCGlobal::kCourseCount; ++i) {
        GameObject& intro =
            KitViewParts::Panel("Intro" + std::to_string(i), hintPanel.transform(), 900, 700, false);
        Text(intro.transform(), "Title", BCGlobal::className[static_cast<std::size_t>(i)], Vector3(0, 250, 0),
             800, FontSizes::kTitle);
        Text(intro.transform(), "Text", kIntroTexts[static_cast<std::size_t>(i)], Vector3(0, 0, 0), 800);
        stage.hintView.emplace_back(&intro);
    }
}

// The technique demo: seven explanation panels, a camera and the demo rower.
void BuildDemo(GameObject& hintPanel, BCStageControl& stage) {
    static const std::array<const char*, 7> kRules = {
        "坐姿：挺直背部，双脚固定在踏板上", "握桨：双手与肩同宽，手腕放平", "蹬腿：先用腿部发力向后蹬",
        "拉臂：腿伸直后手臂向胸前拉",       "后仰：上身略向后仰完成划桨",   "完整动作：腿、背、臂依次发力",
        "回桨：按相反的顺序回到起始位置",
    };
    // The seven durations add up to 61 seconds (6 + 6 + 13 + 4 * 9), the same as the demo's share
    // of the intro loop in BCStageControl: kDemoEnd 76 less kIntroShown 15. Change them together.
    static const std::array<float, 7> kDurations = {6, 6, 13, 9, 9, 9, 9};
    GameObject& demo = ViewBuilder::Node("PlayerView", hintPanel.transform());
    demo.SetActive(false);
    auto& rule = demo.AddComponent<BCRuleControl>();
    GameObject& camera = ViewBuilder::Node("DemoCamera", demo.transform());
    rule.cameraObj = &camera.transform();
    GameObject& rower = ViewBuilder::Node("DemoRower", demo.transform());
    auto& animation = rower.AddComponent<engine::Animation>();
    for (const char* clip :
         {"Idle", "Move_Leg", "Move_Leg_End", "Move_Hand", "Move_Hand_End", "Move_Back", "Move"})
        animation.AddClip(clip, 2, engine::WrapMode::Loop);
    auto& rowerControl = rower.AddComponent<BCPlayerControl>();
    rowerControl.myAnimation = &animation;
    rule.player = &rowerControl;
    // Entry i of `rules`, `duration`, the four camera lists and `txTieXie` describes the same
    // step, so one pass has to append exactly one entry to each of them.
    for (std::size_t i = 0; i < kRules.size(); ++i) {
        GameObject& panel =
            KitViewParts::Panel("Rule" + std::to_string(i), demo.transform(), 900, 300, false);
        panel.transform().SetLocalPosition(Vector3(0, -500, 0));
        Text(panel.transform(), "Label", kRules[i], Vector3::zero(), 850);
        rule.rules.emplace_back(&panel);
        rule.duration.push_back(kDurations[i]);
        const auto step = static_cast<float>(i);
        rule.cameraPostionFrom.emplace_back(0, 2, -6 + step);
        rule.cameraPostionTo.emplace_back(1, 2, -5 + step);
        rule.cameraAngleFrom.emplace_back(10, 0, 0);
        rule.cameraAngleTo.emplace_back(15, 20, 0);
        // Panels 3 (the arm pull) and the last carry an effect that marks the moving part.
        if (i == 3 || i + 1 == kRules.size()) {
            GameObject& effect = ViewBuilder::Node("Effect", panel.transform(), Vector3(0, 200, 0));
            ViewBuilder::Sprite(effect, "bc_effect", 120, 120, 4);
            effect.SetActive(false);
            rule.txTieXie.emplace_back(&effect);
        } else {
            // An empty entry keeps the effect list in step with the panels; without it the last
            // panel's effect would sit at index 1 instead of 6.
            rule.txTieXie.emplace_back();
        }
    }
    stage.playerView = &demo;
}

// The 3D rower on its endless ground, seen while rowing.
void BuildRower(Transform& parent) {
    GameObject& world = ViewBuilder::Node("RowerWorld", parent);
    GameObject& land = ViewBuilder::Node("Land", world.transform());
    // The ground runs towards the camera along its own forward axis.
    land.transform().SetLocalEulerAngles(Vector3(0, 180, 0));
    auto& rowerControl = world.AddComponent<BCMovePlayerControl>();
    rowerControl.mLand = &land.transform();
    // The two tiles start one kTileStep apart, at z 0 and z kTileStep of the turned land, and go
    // into the rower control's slots 0 and 1.
    for (int i = 0; i < 2; ++i) {
        GameObject& tile =
            ViewBuilder::Node("Tile" + std::to_string(i), land.transform(),
                              Vector3(0, 0, BCMovePlayerControl::kTileStep * static_cast<float>(i)));
        rowerControl.sLand[static_cast<std::size_t>(i)] = &tile.transform();
    }
    GameObject& body = ViewBuilder::Node("Rower", world.transform());
    auto& animation = body.AddComponent<engine::Animation>();
    for (const char* clip : {"stand", "double_slow", "double_middle", "double_fast"})
        animation.AddClip(clip, 1.5f, engine::WrapMode::Loop);
    rowerControl.playerBody = &animation;
}

// Used by both the scenery and the rest view. The node name is part of the paths by which
// BuildClassScene finds the two buttons for the Space key, so renaming it means changing those
// paths.
GameObject& SkipButton(Transform& parent) {
    GameObject& skip = KitViewParts::Button(parent, "SkipButton", "跳过", Vector3(400, -330, 0), 200);
    skip.AddComponent<BCButtonJump>();
    return skip;
}

// The scenery and rest views occupy the same place in the main panel, (0, 420, 0), and each has
// its own skip button, so that hiding a view takes its button away with it.
void BuildViews(Transform& main, BCStageControl& stage) {
    GameObject& view = ViewBuilder::Node("View", main, Vector3(0, 420, 0));
    view.SetActive(false);
    auto& slideshow = view.AddComponent<BCViewControl>();
    // Overrides the slideshow's defaults of 1 to 0, which would fade a picture out at its start
    // and hold it invisible; here it rises to full alpha, stays there and falls back to 0.
    slideshow.from = 0;
    slideshow.to = 1;
    for (int i = 0; i < kSceneryPictures; ++i) {
        GameObject& picture = ViewBuilder::Node("Picture" + std::to_string(i), view.transform());
        ViewBuilder::Sprite(picture, "bc_scene" + std::to_string(i), 1080, 760, 1);
        Text(picture.transform(), "Caption", kSceneryCaptions[static_cast<std::size_t>(i)],
             Vector3(0, 300, 0), 600, FontSizes::kSmall);
        slideshow.view.emplace_back(&picture);
    }
    // A child of the scenery view, so the rower is shown and hidden with it.
    BuildRower(view.transform());
    SkipButton(view.transform());
    stage.view = &view;

    GameObject& relax = KitViewParts::Panel("Relax", main, 1080, 760, false);
    relax.transform().SetLocalPosition(Vector3(0, 420, 0));
    Text(relax.transform(), "Title", "休息一下", Vector3(0, 150, 0), 600, FontSizes::kTitle);
    stage.labelRelaxTime = &Text(relax.transform(), "Time", "0", Vector3(0, 0, 0), 400, FontSizes::kTitle);
    Text(relax.transform(), "Unit", "秒", Vector3(0, -100, 0), 400);
    SkipButton(relax.transform());
    stage.relax = &relax;
}

// Fills the stage's label fields for the live values; Figure returns the value label, so the
// captions stay fixed text. The two targets lie at y 90, between the first row's values at 180 and
// the second row's captions at 30.
void BuildFigures(Transform& main, BCStageControl& stage) {
    GameObject& figures = ViewBuilder::Node("Figures", main, Vector3(0, -260, 0));
    Transform& at = figures.transform();
    stage.labelPeriodTime = &Figure(at, "PeriodTime", "本节剩余", Vector3(-360, 200, 0));
    stage.labelSPM = &Figure(at, "SPM", "桨频", Vector3(0, 200, 0));
    stage.labelTargetSPM = &Text(at, "TargetSPM", "目标：0", Vector3(0, 90, 0), 300, FontSizes::kSmall);
    stage.labelForce = &Figure(at, "Force", "拉力", Vector3(360, 200, 0));
    stage.labelTargetForce = &Text(at, "TargetForce", "目标：0", Vector3(360, 90, 0), 300, FontSizes::kSmall);
    stage.labelCalories = &Figure(at, "Calories", "卡路里", Vector3(-360, -20, 0));
    stage.labelSpeed = &Figure(at, "Speed", "配速（/500米）", Vector3(0, -20, 0));
    stage.labelDistance = &Figure(at, "Distance", "距离（米）", Vector3(360, -20, 0));

    GameObject& heart = ViewBuilder::Node("Heart", at, Vector3(0, -230, 0));
    Text(heart.transform(), "Caption", "心率", Vector3(-360, 0, 0), 200);
    stage.labelHeart = &Text(heart.transform(), "Value", "0", Vector3(-200, 0, 0), 160, FontSizes::kTitle);
    // Same position as the heart value, so the picture stands in the number's place. The two hints
    // hang below this node and thus vanish with it.
    GameObject& heartPic = ViewBuilder::Node("HeartPic", heart.transform(), Vector3(-200, 0, 0));
    stage.heartPic = &ViewBuilder::Sprite(heartPic, "xin", 70, 70, 3);
    GameObject& overLimit = ViewBuilder::Node("OverLimit", heart.transform(), Vector3(-90, 0, 0));
    Text(overLimit.transform(), "Label", "心率过高", Vector3::zero(), 160, FontSizes::kSmall)
        .SetColor(engine::Color(1, 0.2f, 0.2f, 1));
    overLimit.SetActive(false);
    stage.overLimit = &overLimit;
    Text(heart.transform(), "TargetCaption", "目标心率", Vector3(120, 0, 0), 200);
    stage.labelHeartTarget = &Text(heart.transform(), "Target", "0", Vector3(260, 0, 0), 120);
    stage.labelZone = &Text(heart.transform(), "Zone", "", Vector3(380, 0, 0), 120);
    for (int i = 0; i < 2; ++i) {
        // Under the picture, which shows only while the band gives no heart rate.
        static const std::array<const char*, 2> kHints = {"正在检测心率…", "请佩戴好心率带"};
        GameObject& hint =
            ViewBuilder::Node("HeartHint" + std::to_string(i), heartPic.transform(), Vector3(200, -80, 0));
        Text(hint.transform(), "Label", kHints[static_cast<std::size_t>(i)], Vector3::zero(), 600,
             FontSizes::kSmall);
        hint.SetActive(i == 0);
        stage.heartHint.emplace_back(&hint);
    }
    // The block is switched off as a whole after it is built, and `turnOn` is the one handle that
    // shows its figures together.
    figures.SetActive(false);
    stage.turnOn = &figures;
}

void BuildLapBar(Transform& main, BCStageControl& stage) {
    GameObject& lap = ViewBuilder::Node("Lap", main, Vector3(0, -700, 0));
    ViewBuilder::Sprite(lap, "bar_bg", static_cast<int>(kLapBarWidth), 30, 2);
    GameObject& fill = ViewBuilder::Node("Fill", lap.transform());
    stage.lapBar = &ViewBuilder::Sprite(fill, "bar_fg", static_cast<int>(kLapBarWidth), 30, 3);
    // The fill amount runs from 0 to 1 over the sprite's full width, so the bar starts empty and
    // needs no resizing as the distance grows.
    stage.lapBar->SetType(engine::UISprite::Type::Filled);
    stage.lapBar->SetFillDirection(engine::UISprite::FillDirection::Horizontal);
    stage.lapBar->SetFillAmount(0);
    for (int k = 0; k < kLapMarkCount; ++k) {
        // Marks are centred on the bar and spread over its whole width: with 900 units and three
        // gaps, x is -450, -150, 150 and 450.
        const float x = -kLapBarWidth / 2 + kLapBarWidth * static_cast<float>(k) / (kLapMarkCount - 1);
        stage.disUnit.emplace_back(&Text(lap.transform(), "Mark" + std::to_string(k),
                                         std::to_string(1000 * k), Vector3(x, -60, 0), 200,
                                         FontSizes::kSmall));
    }
    // The marker runs along the track's local z; the track turns z onto the bar, scaled to its width.
    GameObject& track = ViewBuilder::Node("Track", lap.transform(), Vector3(-kLapBarWidth / 2, 50, 0));
    // The quarter turn maps the track's z onto the bar's x and the scale is 900 / 75 = 12, so a
    // marker z of 0 is the left end, 37.5 the middle and 75 the right end.
    track.transform().SetLocalEulerAngles(Vector3(0, 90, 0));
    track.transform().SetLocalScale(Vector3::one() * (kLapBarWidth / BCStageControl::kMarkerTrack));
    GameObject& marker = ViewBuilder::Node("Marker", track.transform());
    GameObject& markerPicture = ViewBuilder::Node("Picture", marker.transform());
    // Undoes the track's turn and scale (1 / 12 against 12) for the picture alone, so the boat
    // faces the viewer and keeps its size of 60.
    markerPicture.transform().SetLocalEulerAngles(Vector3(0, -90, 0));
    markerPicture.transform().SetLocalScale(Vector3::one() * (BCStageControl::kMarkerTrack / kLapBarWidth));
    ViewBuilder::Sprite(markerPicture, "bc_boat", 60, 60, 4);
    stage.player = &marker;
}

void BuildCountdown(Transform& root, BCStageControl& stage) {
    GameObject& frame = KitViewParts::Overlay("Countdown", &root, KitViewParts::kPanelDepth);
    ViewBuilder::Sprite(frame, "panel_bg", 400, 400, 1);
    for (const char* text : {"3", "2", "1", "开始"}) {
        GameObject& count = ViewBuilder::Node(std::string("Count") + text, frame.transform());
        ViewBuilder::Label(count, text, 380, 200, 3, FontSizes::kTitle);
        count.SetActive(false);
        stage.counts.emplace_back(&count);
    }
    frame.SetActive(false);
    stage.countTX = &frame;
}

void BuildVoiceHints(Transform& root, BCStageControl& stage) {
    static const std::array<std::array<const char*, 2>, kVoiceHints> kHints = {{
        {"课程开始，跟随目标桨频划行", "注意保持心率在目标区间"},
        {"第二节开始，保持节奏", "蹬腿发力，手臂随后"},
        {"第三节开始，调整呼吸", "保持背部挺直"},
        {"第四节开始，坚持住", "注意拉力达到目标"},
        {"第五节开始，继续保持", "放松肩膀"},
        {"最后一节，全力以赴", "坚持到最后"},
    }};
    GameObject& hints = ViewBuilder::Node("VoiceHints", root, Vector3(0, 860, 0));
    for (std::size_t i = 0; i < kHints.size(); ++i) {
        GameObject& hint = ViewBuilder::Node("VoiceHint" + std::to_string(i), hints.transform());
        // Must precede adding the control: on an active object its OnEnable would start VoicePlay
        // with no clips yet, which resumes the music and ends the hint at once.
        hint.SetActive(false);
        auto& control = hint.AddComponent<BCVoiceHintControl>();
        for (std::size_t c = 0; c < kHints[i].size(); ++c) {
            GameObject& clip = ViewBuilder::Node("Clip" + std::to_string(c), hint.transform());
            clip.AddComponent<engine::AudioSource>();
            Text(clip.transform(), "Subtitle", kHints[i][c], Vector3::zero(), 1000);
            clip.SetActive(false);
            control.voices.emplace_back(&clip);
            // Clip and length are appended together because VoicePlay pairs them by index. Two
            // clips of 3 seconds give a hint of 6 seconds.
            control.voiceLength.push_back(3);
        }
        stage.voiceHintDuration.emplace_back(&hint);
    }
}

void BuildEndHint(Transform& main, BCStageControl& stage) {
    GameObject& hint = ViewBuilder::Node("EndHint", main, Vector3(0, 420, 0));
    Text(hint.transform(), "Label", "课程即将结束", Vector3(0, 150, 0), 600);
    GameObject& circle = ViewBuilder::Node("Circle", hint.transform());
    ViewBuilder::Sprite(circle, "bc_circle", 200, 200, 5);
    auto& pulse = circle.AddComponent<gamekit::CommonTimedScale>();
    pulse.type = gamekit::CommonTimedScale::LoopPingPong;
    // Pulses the 200-unit circle between its own size and 1.2 times that, 240. The component
    // starts disabled and is handed over as `endCircle`, so it can be enabled separately from the
    // hint that contains it.
    pulse.from = Vector3::one();
    pulse.to = Vector3::one() * 1.2f;
    pulse.SetEnabled(false);
    stage.endCircle = &pulse;
    // The initial text matches BCStageControl::kEndCountSeconds and has to follow a change of it.
    stage.endCount = &Text(hint.transform(), "Count", "10", Vector3::zero(), 180, FontSizes::kTitle);
    hint.SetActive(false);
    stage.endHint = &hint;
}

// The exit dialog: cancel resumes the course, OK ends it early and shows the result panel.
GameObject& BuildExitDialog(Transform& root, GameObject& resultPanel) {
    GameObject& dialog = KitViewParts::Overlay("ExitDialog", &root, KitViewParts::kDialogDepth);
    ViewBuilder::Sprite(dialog, "dialog_bg", 800, 500, 1);
    ViewBuilder::TouchArea(dialog);
    Text(dialog.transform(), "Label", "课程还未完成，是否确定退出?", Vector3(0, 80, 0), 700);
    GameObject& cancel =
        KitViewParts::Button(dialog.transform(), "CancelButton", "取消", Vector3(-180, -130, 0));
    cancel.AddComponent<gamekit::CommonButtonCancel>().exitDialog = &dialog;
    GameObject& ok = KitViewParts::Button(dialog.transform(), "OKButton", "确定", Vector3(180, -130, 0));
    // The OK button needs both panels, the one to close and the one to show, which is why the
    // result panel must be built before this dialog.
    auto& end = ok.AddComponent<BCButtonEndOK>();
    end.exitDialog = &dialog;
    end.dataDialog = &resultPanel;
    dialog.SetActive(false);
    return dialog;
}

}  // namespace

// The stage component is created first because the builders write their nodes into its fields. The
// later order matters too: the intro before the start button, the result panel before the exit
// dialog, and the key bindings last, since they look up buttons by path in the finished tree.
void BuildClassScene() {
    GameObject& root = GameObject::Create("UI Root");
    root.AddComponent<engine::UIRoot>();
    ViewBuilder::Sprite(root, "bc_bg", 1080, 1920, 0);
    GameObject& stageObject = ViewBuilder::Node("Stage", root.transform());
    auto& stage = stageObject.AddComponent<BCStageControl>();

    GameObject& main = ViewBuilder::Node("Main", root.transform());
    stage.mainPanel = &main;
    GameObject& back =
        KitViewParts::Button(main.transform(), "BackButton", "返回", Vector3(-420, 880, 0), 200);
    auto& backButton = back.AddComponent<gamekit::CommonButtonBack>();
    // The back button opens the exit dialog, which does not exist yet; its `exitDialog` is set
    // further down.
    backButton.times = gamekit::CommonButtonBack::OpenExitDialog;
    Text(main.transform(), "TotalCaption", "剩余时间", Vector3(200, 890, 0), 240, FontSizes::kSmall);
    stage.labelTotalTime = &Text(main.transform(), "TotalTime", "00:00", Vector3(400, 890, 0), 200);
    BuildViews(main.transform(), stage);
    BuildFigures(main.transform(), stage);
    BuildLapBar(main.transform(), stage);
    BuildEndHint(main.transform(), stage);

    GameObject& music = ViewBuilder::Node("Audios", root.transform());
    auto& playlist = music.AddComponent<gamekit::CommonAudioControl>();
    GameObject& track = ViewBuilder::Node("Track0", music.transform());
    playlist.bgm.emplace_back(&track.AddComponent<engine::AudioSource>());
    music.SetActive(false);
    stage.audios = &music;

    GameObject& hintPanel = ViewBuilder::Node("HintPanel", root.transform());
    BuildIntro(hintPanel, stage);
    BuildDemo(hintPanel, stage);
    GameObject& start =
        KitViewParts::Button(hintPanel.transform(), "StartButton", "开始课程", Vector3(0, -480, 0), 400);
    auto& startButton = start.AddComponent<BCButtonStart>();
    // Pressing start hides the button itself and the intro background. `introBackground` is read
    // here, so BuildIntro must have set it already.
    startButton.hideUI = {&start, stage.introBackground};
    stage.hintPanel = &hintPanel;

    BuildCountdown(root.transform(), stage);
    BuildVoiceHints(root.transform(), stage);

    GameObject& connect =
        *engine::Templates::Instantiate(gamekit::KitTemplates::connectPanel, &root.transform());
    // The main panel is wired in only if the template carries the connection control. The template
    // itself must be available before this scene is built.
    if (auto* panel = connect.GetComponent<gamekit::CommonBleConnectControl>())
        panel->pannelMain = &main;
    connect.SetActive(false);
    stage.bleConnect = &connect;

    GameObject& result = BuildResultPanel(root.transform());
    stage.resultPanel = &result;
    GameObject& dialog = BuildExitDialog(root.transform(), result);
    backButton.exitDialog = &dialog;

    // Turns a path below the root into a reference. The path must name nodes that exist by now,
    // exactly as spelled in the builders, because the result of Find is used directly.
    const auto button = [&root](const char* path) -> engine::Ref<GameObject> {
        return &root.transform().Find(path)->gameObject();
    };
    // Precedence follows what lies on top: with the detail sheet open over the result, Escape
    // meets the sheet's close button first, and the back button comes last as it may still be
    // shown beneath a dialog.
    root.AddComponent<BCStageKeys>().bindings = {
        {engine::KeyCode::Return,
         {&start, button("ExitDialog/OKButton"), button("ResultPanel/DetailButton")}},
        {engine::KeyCode::Escape,
         {button("DetailSheet/CloseButton"), button("ExitDialog/CancelButton"),
          button("ResultPanel/PageButton"), &back}},
        {engine::KeyCode::Space, {button("Main/View/SkipButton"), button("Main/Relax/SkipButton")}},
    };
}

}  // namespace course::screens
