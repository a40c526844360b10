// The ski course's scenes: its entry pause and the course with the skier, the display, the
// waiting notice, the countdown and the result panel. The widgets are laid out for a 1920 × 1080
// screen; SKIResizeUI scales the full-screen backdrop and the panels to the screen's size.

#include <string>
#include <vector>

#include "app/kit/ViewBuilder.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/SmoothFollow.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/ui/UIRoot.h"
#include "games/common/GameSceneUtilities.h"
#include "games/common/KitViewParts.h"
#include "games/solo/ski/CourseContent.h"
#include "games/solo/ski/SKIButtons.h"
#include "games/solo/ski/SKICountDown.h"
#include "games/solo/ski/SKIEndPoint.h"
#include "games/solo/ski/SKILoading.h"
#include "games/solo/ski/SKIManControl.h"
#include "games/solo/ski/SKIResizeUI.h"
#include "games/solo/ski/SKIStageControl.h"
#include "games/solo/ski/SkiSceneParts.h"
#include "games/solo/ski/SkiScenes.h"

namespace ski {
namespace {

using engine::Color;
using engine::Vector3;
using namespace course;

// A flat square of ground under the loop: 2 × 55 + 60 = 170 units a side, leaving 30 beyond the
// track at its widest.
void BuildGround() {
    engine::GameObject& ground = engine::GameObject::Create("Ground");
    const float size = 2 * kRadius + 60;
    // The field extends from its corner, so it is shifted by half its size to centre it on the
    // loop: -85 to 85 in x and z.
    ground.transform().SetPosition(Vector3(-size / 2, 0, -size / 2));
    constexpr int samples = 9;
    ground.AddComponent<engine::HeightFieldCollider>().SetHeights(
        samples, samples, std::vector<float>(samples * samples, 0.f), size, size);
}

// The points that lead the skier round. Counting from node + 1 puts Node0 one step ahead of the
// start, at 1/21 of the loop (about 16.5 units), and Node20 at a full turn, back on the start, so
// that a lap meets the nodes in number order.
engine::GameObject& BuildNodes() {
    engine::GameObject& nodes = engine::GameObject::Create("Nodes");
    for (int node = 0; node < kNodes; ++node)
        parts::Zone(kNodeName + std::to_string(node), &nodes.transform(),
                    LoopPoint(static_cast<float>(node + 1) / kNodes, 1), Vector3(4, 3, 4))
            .gameObject()
            .SetTag(kNodeTag);
    return nodes;
}

// Groups the checkpoints under one object that both the skier and the stage receive. Their turns
// are 0, 0.25, 0.5 and 0.75: Cube0 lies at (0, 0, -55), Cube1 at (55, 0, 0).
engine::GameObject& BuildCheckPoints() {
    engine::GameObject& checkPoints = engine::GameObject::Create("CheckPoints");
    for (int cube = 0; cube < kCheckPoints; ++cube) {
        const Vector3 at = LoopPoint(static_cast<float>(cube) / kCheckPoints);
        engine::GameObject& point =
            engine::GameObject::Create("Cube" + std::to_string(cube), &checkPoints.transform());
        point.transform().SetPosition(at);
        // Flags on both sides of the track.
        const Vector3 outwards = Vector3(at.x, 0, at.z).normalized() * 6;
        // The loop is centred on the origin, so the direction to the point is also straight across
        // the track; the flags stand 6 units either side of it.
        for (const Vector3& side : {outwards, outwards * -1})
            parts::Block("Flag", &point.transform(), side + Vector3(0, 1.5f, 0), Vector3(0.4f, 3, 0.4f),
                         Color(0.2f, 0.5f, 1, 1));
    }
    return checkPoints;
}

// The skier starts 3 units short of this line, so it is crossed soon after the start as well as at
// the end of a lap.
void BuildEndPoint() {
    engine::GameObject& line = engine::GameObject::Create("EndPoint");
    // The track runs along +x at the start: the line lies across it.
    line.transform().SetPosition(LoopPoint(0) + Vector3(kEndPointAhead, 0, 0));
    // A trigger, so the skier passes through; the box is 1 deep along the track and 14 across,
    // which matches the posts at -7 and 7.
    line.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
    line.GetComponent<engine::BoxCollider>()->SetSize(Vector3(1, 4, 14));
    line.GetComponent<engine::BoxCollider>()->SetCenter(Vector3(0, 2, 0));
    line.AddComponent<SKIEndPoint>();
    const Color red(0.9f, 0.2f, 0.2f, 1);
    for (float side : {-1.f, 1.f})
        parts::Block("Post", &line.transform(), Vector3(0, 2.5f, side * 7), Vector3(0.4f, 5, 0.4f), red);
    parts::Block("Banner", &line.transform(), Vector3(0, 4.8f, 0), Vector3(0.2f, 0.8f, 14), red);
}

// Makes the player object with its model, sound and camera, and wires the control to the course.
// The nodes and checkpoints must be built before, as Cube0 is read from its group here.
SKIManControl& BuildSkier(engine::GameObject& nodes, engine::GameObject& checkPoints) {
    engine::GameObject& skier = engine::GameObject::Create("Player");
    skier.SetTag("Player");
    skier.transform().SetPosition(LoopPoint(0, 0.1f));
    // A yaw of 90 degrees turns forward from +z to +x, the way the track runs at the start.
    skier.transform().SetEulerAngles(Vector3(0, 90, 0));
    auto& controller = skier.AddComponent<engine::CharacterController>();
    controller.SetCenter(Vector3(0, 1, 0));
    engine::GameObject& model = parts::Block("Model", &skier.transform(), Vector3(0, 1, 0),
                                             Vector3(0.8f, 1.6f, 0.5f), Color(0.95f, 0.95f, 1, 1));
    auto& clips = model.AddComponent<engine::Animation>();
    for (const char* clip : {"idle", "move_start", "move_slow", "move_start_left", "move_start_right",
                             "move_fast", "move_fast_left", "move_fast_right", "move_go", "left", "right"})
        clips.AddClip(clip, 1, engine::WrapMode::Loop);
    // The roll plays once and takes its length from the control's own constant, so that the two
    // stay in step.
    clips.AddClip("move_fast_roll2", SKIManControl::kRollSeconds, engine::WrapMode::Once);
    engine::GameObject& rollSound =
        parts::Sound("RollSound", skier.transform(), "ski_roll", 1.9f, false, false);
    engine::GameObject& target = engine::GameObject::Create("cameraTarget", &skier.transform());
    target.transform().SetLocalPosition(Vector3(0, 1.5f, 0));

    auto& man = skier.AddComponent<SKIManControl>();
    man.speedTimes = {0, 0.1f, 0.13f, 0.16f, 0.2f, 0.25f, 0.3f};
    man.controller = &controller;
    man.animation = &clips;
    man.path = &nodes;
    // Must be the name prefix and tag that BuildNodes used, or the nodes will not match.
    man.pathName = kNodeName;
    man.nodeTag = kNodeTag;
    man.sound = &rollSound;
    man.texiao = kSpeedEffect;
    man.checkPoints = &checkPoints;
    // Child 0 is Cube0, the checkpoint at the start, because BuildCheckPoints creates them in
    // order.
    man.distanceCheckPoint = &checkPoints.transform().GetChild(0)->gameObject();

    engine::GameObject& camera = engine::GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    // Ten units behind the skier, the distance that SmoothFollow is given, so the view opens
    // almost in place.
    camera.transform().SetPosition(LoopPoint(0, 5) + Vector3(-10, 0, 0));
    camera.AddComponent<engine::Camera>();
    auto& follow = camera.AddComponent<engine::SmoothFollow>();
    follow.SetTarget(&target.transform());
    follow.SetDistance(10);
    follow.SetHeight(4);
    return man;
}

// A countdown picture: its sprite and caption at the size the curves scale around 1.
engine::GameObject& CountPicture(engine::Transform& parent, const std::string& name,
                                 const std::string& caption) {
    engine::UISprite& picture =
        parts::Picture(parent, name, "countdown_" + name, Vector3::zero(), 300, 300, 3);
    parts::Text(picture.transform(), "Label", caption, Vector3::zero(), 300, 180);
    picture.gameObject().SetActive(false);
    return picture.gameObject();
}

// The curves, read at elapsed seconds: a digit swings in from the left, rests, and leaves to the
// right; "go" shrinks from twice its size. The reference factors (100 and 30) scale them.
void SetCurves(SKICountDown& countDown) {
    // The slopes of 0 at the keys ease the motion, and the equal values at 0.3 and 0.7 hold the
    // digit in the middle for 0.4 seconds.
    countDown.moveCurve =
        engine::AnimationCurve({{0, -8, 0, 0}, {0.3f, 0, 0, 0}, {0.7f, 0, 0, 0}, {1, 8, 0, 0}});
    countDown.angleCurve =
        engine::AnimationCurve({{0, -1, 0, 0}, {0.3f, 0, 0, 0}, {0.7f, 0, 0, 0}, {1, 1, 0, 0}});
    // Scaled by 100, 0.02 is twice the size and 0.01 the plain size, reached at 0.5 seconds and
    // held to 1.5.
    countDown.scaleCurve =
        engine::AnimationCurve({{0, 0.02f, 0, 0}, {0.5f, 0.01f, 0, 0}, {1.5f, 0.01f, 0, 0}});
}

SKICountDown& BuildCountDown(engine::Transform& ui, engine::GameObject& bgm) {
    engine::GameObject& root = ViewBuilder::Node("CountDown", ui);
    auto& countDown = root.AddComponent<SKICountDown>();
    // The order gives a digit the index of its own number, with "go" at 0, so a count from 3 down
    // to 0 can index the list directly.
    countDown.CountDowns = {
        &CountPicture(root.transform(), "go", "GO"), &CountPicture(root.transform(), "1", "1"),
        &CountPicture(root.transform(), "2", "2"), &CountPicture(root.transform(), "3", "3")};
    SetCurves(countDown);
    auto& source = root.AddComponent<engine::AudioSource>();
    source.SetPlayOnAwake(false);
    countDown.audioSource = &source;
    countDown.ding = engine::AudioClip::Register("ding", 0.4f);
    countDown.go = engine::AudioClip::Register("go", 0.8f);
    countDown.bgm = &bgm;
    // The root and its pictures are hidden separately, so showing a picture takes both.
    root.SetActive(false);
    return countDown;
}

// Returns just the panel: the labels for the time and the distance are not handed out, so whatever
// fills them has to find them beneath it.
engine::GameObject& BuildResult(engine::Transform& ui) {
    engine::GameObject& panel =
        gamekit::KitViewParts::Overlay("Result", &ui, gamekit::KitViewParts::kPanelDepth);
    ViewBuilder::Sprite(panel, "panel_bg", 900, 640, 1);
    ViewBuilder::TouchArea(panel);
    gamekit::KitViewParts::Caption(panel.transform(), "Title", "完成两圈", Vector3(0, 230, 0));
    gamekit::KitViewParts::Caption(panel.transform(), "TimeCaption", "时间", Vector3(-180, 110, 0), 300);
    gamekit::KitViewParts::Caption(panel.transform(), "LabelTime", "00:00", Vector3(180, 110, 0), 300);
    gamekit::KitViewParts::Caption(panel.transform(), "DisCaption", "距离", Vector3(-180, 10, 0), 300);
    gamekit::KitViewParts::Caption(panel.transform(), "LabelDis", "0m", Vector3(180, 10, 0), 300);
    gamekit::KitViewParts::Caption(panel.transform(), "KeyHint", "空格键：返回首页", Vector3(0, -90, 0), 700);
    gamekit::KitViewParts::Button(panel.transform(), "AgainButton", "再来一次", Vector3(-200, -220, 0))
        .AddComponent<SKIButtonAgain>();
    gamekit::KitViewParts::Button(panel.transform(), "ExitButton", "退出", Vector3(200, -220, 0))
        .AddComponent<SKIButtonExit>();
    panel.SetActive(false);
    return panel;
}

// Fills label pointers in two owners: the time belongs to the stage, while speed, distance,
// calories and the progress bar belong to the skier's control. Both must exist before this runs.
engine::GameObject& BuildDisplay(engine::Transform& ui, SKIStageControl& stage, SKIManControl& man) {
    engine::GameObject& hud = ViewBuilder::Node("Display", ui, Vector3(0, 460, 0));
    parts::Picture(hud.transform(), "Backdrop", "hud_bg", Vector3::zero(), 1920, 160, 1);
    parts::Text(hud.transform(), "TimeCaption", "时间", Vector3(-760, 40, 0), 200, 30);
    stage.TimeLabel = &parts::Text(hud.transform(), "TimeLabel", "00:00", Vector3(-760, -15, 0), 240);
    parts::Text(hud.transform(), "SpeedCaption", "速度", Vector3(-420, 40, 0), 200, 30);
    man.labelSpeed = &parts::Text(hud.transform(), "LabelSpeed", "0.0km/h", Vector3(-420, -15, 0), 300);
    parts::Text(hud.transform(), "DistanceCaption", "距离", Vector3(-80, 40, 0), 200, 30);
    man.labelDistace = &parts::Text(hud.transform(), "LabelDistance", "0m", Vector3(-80, -15, 0), 300);
    parts::Text(hud.transform(), "CaloriesCaption", "卡路里", Vector3(260, 40, 0), 200, 30);
    man.labelCalories = &parts::Text(hud.transform(), "LabelCalories", "0.0kcal", Vector3(260, -15, 0), 300);
    parts::Text(hud.transform(), "LapCaption", "进度（两圈）", Vector3(680, 40, 0), 300, 30);
    man.lineFront = &parts::FillBar(hud.transform(), "LineBack", Vector3(680, -15, 0), 360, 36);
    return hud;
}

engine::GameObject& BuildWaitHint(engine::Transform& ui) {
    engine::GameObject& hint = ViewBuilder::Node("WaitHint", ui, Vector3(0, -300, 0));
    parts::Picture(hint.transform(), "Backdrop", "hint_bg", Vector3::zero(), 1000, 220, 2);
    parts::Text(hint.transform(), "Label", "正在等待滑雪机连接…", Vector3(0, 40, 0), 900, 56);
    parts::Text(hint.transform(), "Keys", "空格键：直接开始　F12：键盘模式（W 出发，S 停下）",
                Vector3(0, -50, 0), 960, 32);
    hint.SetActive(false);
    return hint;
}

// The 3D course comes first because the skier needs its nodes and checkpoints; the stage and the
// skier come before the display that fills their labels; and the music comes before the countdown
// that is handed it.
void BuildGameScene() {
    BuildGround();
    engine::GameObject& nodes = BuildNodes();
    engine::GameObject& checkPoints = BuildCheckPoints();
    BuildEndPoint();
    SKIManControl& man = BuildSkier(nodes, checkPoints);

    engine::GameObject& root = engine::GameObject::Create("UI Root");
    root.AddComponent<engine::UIRoot>();
    root.AddComponent<gamekit::CommonLandScape>();
    auto& stage = root.AddComponent<SKIStageControl>();
    // The stage's path is the checkpoint group, not the nodes that the skier's path points to.
    stage.path = &checkPoints;
    engine::GameObject& shade =
        parts::Picture(root.transform(), "Shade", "shade", Vector3::zero(), 1920, 1080, 0).gameObject();
    shade.GetComponent<engine::UISprite>()->SetAlpha(0.15f);
    // The panels of the 1920 × 1080 design, scaled with the screen's width.
    engine::Transform& ui = ViewBuilder::Node("Design", root.transform()).transform();
    engine::GameObject& hud = BuildDisplay(ui, stage, man);
    engine::GameObject& bgm = parts::Sound("BGM", ui, "ski_bgm", 120, true, false);
    // One music object is shared: the stage holds its source and the countdown holds the object.
    stage.bgMusic = bgm.GetComponent<engine::AudioSource>();
    stage.endMusic = &parts::Sound("EndMusic", ui, "ski_end", 3, false, false);
    stage.WaitHint = &BuildWaitHint(ui);
    SKICountDown& countDown = BuildCountDown(ui, bgm);
    stage.CountDown = &countDown.gameObject();
    stage.Result = &BuildResult(ui);

    auto& resize = root.AddComponent<SKIResizeUI>();
    // The shade hangs on the root, outside the Design node, so it is scaled on its own and not a
    // second time with the panels.
    resize.fullScreens = {&shade.transform()};
    resize.keepAspectXs = {&ui};
    resize.firstPanels = {&hud.transform()};
    resize.secondPanels = {&stage.Result->transform()};
}

void BuildLoadingScene() {
    engine::Transform& ui = parts::LandscapeUIRoot();
    parts::Picture(ui, "Backdrop", "loading_bg", Vector3::zero(), 1920, 1080, 0);
    parts::Text(ui, "Caption", "正在进入滑雪场…", Vector3(0, 0, 0), 900, 64);
    ui.gameObject().AddComponent<SKILoading>();
}

// The speed effect the skier carries while it moves: streaks behind it.
engine::GameObject& BuildSpeedEffect(engine::Transform* parent) {
    engine::GameObject& effect = engine::GameObject::Create(kSpeedEffect, parent);
    for (float side : {-0.5f, 0.5f})
        parts::Block("Streak", &effect.transform(), Vector3(side, 0, 0), Vector3(0.08f, 0.08f, 2.5f),
                     Color(0.6f, 0.9f, 1, 1));
    return effect;
}

}  // namespace

// The template goes in with the scenes, as the skier in the course scene refers to it by name; the
// scenes themselves are built later, when they are loaded.
void RegisterCourse() {
    engine::Templates::Register(kSpeedEffect, &BuildSpeedEffect);
    engine::SceneManager::Register(SkiSceneNames::courseLoading, &BuildLoadingScene);
    engine::SceneManager::Register(SkiSceneNames::course, &BuildGameScene);
}

}  // namespace ski
