// The slalom's scenes: its loading screen and the slope with the skier, the display and the result
// panel. The slope runs down along +z; the middle lane holds a score item, a gate and a second
// item, so a skier that keeps straight passes all three before the finish.

#include <cmath>
#include <string>

#include "app/kit/ViewBuilder.h"
#include "engine/anim/Animation.h"
#include "engine/camera/Camera.h"
#include "engine/camera/SmoothFollow.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/physics/LayerMask.h"
#include "games/common/CommonLoading.h"
#include "games/common/CommonSetSportData.h"
#include "games/common/KitScenes.h"
#include "games/common/KitViewParts.h"
#include "games/common/SceneButtons.h"
#include "games/common/TimedSimpleEffects.h"
#include "games/common/TimedTransformEffects.h"
#include "games/solo/ski/GSSJPlayerControl.h"
#include "games/solo/ski/GSSJResultControl.h"
#include "games/solo/ski/GSSJStageControl.h"
#include "games/solo/ski/GSSJTriggers.h"
#include "games/solo/ski/GSSJVertical_ter.h"
#include "games/solo/ski/SkiSceneParts.h"
#include "games/solo/ski/SkiScenes.h"
#include "games/solo/ski/SlalomContent.h"

namespace ski {
namespace {

using engine::Color;
using engine::Vector3;
using namespace slalom;

constexpr const char* kCutScoreTemplate = "GSSJCutScore";

// The ground as a height field on the layer "Terrain", from z = kSlopeStart to kSlopeEnd.
void BuildSlope() {
    engine::GameObject& slope = engine::GameObject::Create("Slope");
    slope.SetLayer(engine::LayerMask::NameToLayer("Terrain"));
    // The field is placed by its corner: x runs from -30 to 30 and z from -20 to 540.
    slope.transform().SetPosition(Vector3(-kSlopeHalfWidth, 0, kSlopeStart));
    constexpr int columns = 7;
    constexpr int rows = 57;
    std::vector<float> heights;
    // Rows run down z, and each holds seven equal heights because the slope is level across.
    // Dividing by rows - 1 puts the last row exactly on kSlopeEnd: the step is 560 / 56 = 10
    // units, and the height falls from 58.8 in row 0 to 0 in row 56.
    for (int z = 0; z < rows; ++z)
        for (int x = 0; x < columns; ++x)
            heights.push_back(GroundHeight(kSlopeStart + (kSlopeEnd - kSlopeStart) * z / (rows - 1)));
    slope.AddComponent<engine::HeightFieldCollider>().SetHeights(
        columns, rows, std::move(heights), 2 * kSlopeHalfWidth, kSlopeEnd - kSlopeStart);
}

// Places a point `lift` above the slope at z, whatever x is: z = 160 gives (540 - 160) * 0.105 =
// 39.9 before the lift. Only the position follows the slope, so objects placed with it stay
// upright.
Vector3 OnGround(float x, float z, float lift) {
    return Vector3(x, GroundHeight(z) + lift, z);
}

// Three lanes of nodes, "Node (0)" onwards down each lane.
engine::GameObject& BuildLanes() {
    engine::GameObject& paths = engine::GameObject::Create("Path");
    for (int lane = 0; lane < 3; ++lane) {
        engine::GameObject& parent =
            engine::GameObject::Create("Lane" + std::to_string(lane), &paths.transform());
        // Lanes 0, 1 and 2 lie at x = -10, 0 and 10. BuildSkier fetches them by child index, so
        // their creation order must stay as it is.
        const float x = static_cast<float>(lane - 1) * kLaneSpacing;
        for (int node = 0; node < kNodes; ++node) {
            // The nodes run from z = 20 to 20 + 11 * 35 = 405, so the last one lies just past the
            // finish at 400. Each zone is 6 wide, which leaves a gap of 4 between neighbouring
            // lanes.
            const float z = kFirstNode + static_cast<float>(node) * kNodeSpacing;
            parts::Zone(std::string(kNodeName) + " (" + std::to_string(node) + ")", &parent.transform(),
                        OnGround(x, z, 1), Vector3(kLaneSpacing * 0.6f, 0.2f, 0.5f))
                .gameObject()
                .SetTag(kNodeTag);
        }
    }
    return paths;
}

// Builds a gate across the middle lane: the poles stand at x = -2.5 and 2.5, and the trigger spans
// the 5 units between them up to a height of 3. The side lanes at -10 and 10 pass well clear of
// it. The poles and the flag have no collider, so the zone alone reacts to the skier.
void BuildGate(const char* name, float z) {
    engine::GameObject& gate = engine::GameObject::Create(name);
    gate.transform().SetPosition(OnGround(0, z, 0));
    const Color red(0.9f, 0.15f, 0.15f, 1);
    for (float side : {-1.f, 1.f})
        parts::Block("Pole", &gate.transform(), Vector3(side * kGateWidth / 2, 1.5f, 0),
                     Vector3(0.3f, 3, 0.3f), red);
    parts::Block("Flag", &gate.transform(), Vector3(0, 2.6f, 0), Vector3(kGateWidth, 0.6f, 0.1f), red);
    parts::Zone("Zone", &gate.transform(), Vector3(0, 1.5f, 0), Vector3(kGateWidth, 3, 1))
        .gameObject()
        .AddComponent<GSSJTriggerQiMen>();
}

// The rotation is on the coin alone and the trigger is its sibling, so the zone keeps its
// orientation while the coin turns. The zone is 4 wide against the coin's 1.2, so a skier need not
// pass through the coin itself.
void BuildScoreItem(const char* name, float z) {
    engine::GameObject& item = engine::GameObject::Create(name);
    item.transform().SetPosition(OnGround(0, z, 0));
    parts::Block("Coin", &item.transform(), Vector3(0, 1.5f, 0), Vector3(1.2f, 1.2f, 0.3f),
                 Color(1, 0.8f, 0.1f, 1))
        .AddComponent<gamekit::CommonTimedRotate>()
        .y = 90;
    parts::Zone("Zone", &item.transform(), Vector3(0, 1.5f, 0), Vector3(kItemWidth, 3, 1))
        .gameObject()
        .AddComponent<GSSJTriggerGetScore>();
}

// The zone is as wide as the slope, 60 units, so it spans all three lanes and the ground outside
// the posts, which stand at x = -12 and 12 and merely mark the line.
void BuildFinish() {
    engine::GameObject& finish = engine::GameObject::Create("Finish");
    finish.transform().SetPosition(OnGround(0, kFinishZ, 0));
    const Color blue(0.2f, 0.4f, 1, 1);
    for (float side : {-1.f, 1.f})
        parts::Block("Post", &finish.transform(), Vector3(side * 12, 3, 0), Vector3(0.5f, 6, 0.5f), blue);
    parts::Block("Banner", &finish.transform(), Vector3(0, 5.5f, 0), Vector3(24, 1, 0.2f), blue);
    parts::Zone("Zone", &finish.transform(), Vector3(0, 3, 0), Vector3(2 * kSlopeHalfWidth, 6, 1))
        .gameObject()
        .AddComponent<GSSJTriggerEndPoint>();
}

// Assembles the skier and its follow camera. The root carries the tag, the controller and the
// player control, while the drawn box and its clips sit on a child, so the model's scale does not
// reach the controller or the camera target. The lanes must exist already, as they are wired in
// here.
GSSJPlayerControl& BuildSkier(engine::GameObject& paths) {
    engine::GameObject& skier = engine::GameObject::Create("Player");
    skier.SetTag("Player");
    skier.transform().SetPosition(OnGround(0, kStartZ, 0.1f));
    auto& cc = skier.AddComponent<engine::CharacterController>();
    cc.SetCenter(Vector3(0, 1, 0));
    engine::GameObject& model = parts::Block("Model", &skier.transform(), Vector3(0, 1, 0),
                                             Vector3(0.8f, 1.6f, 0.5f), Color(0.95f, 0.95f, 1, 1));
    auto& clips = model.AddComponent<engine::Animation>();
    for (const char* clip : {"idle", "move_fast", "move_fast_left", "move_fast_right", "left", "right"})
        clips.AddClip(clip, 1, engine::WrapMode::Loop);
    for (const char* clip : {"c_to_l", "c_to_r", "move_fast_roll2"})
        clips.AddClip(clip, 1, engine::WrapMode::Once);
    model.AddComponent<GSSJVertical_ter>();
    engine::GameObject& hit = parts::Block("HitEffect", &skier.transform(), Vector3(0, 1, 0),
                                           Vector3(2, 2.4f, 2), Color(1, 0.3f, 0.2f, 1));
    hit.AddComponent<gamekit::CommonTimedInactive>().duration = 1;
    hit.SetActive(false);
    engine::GameObject& target = engine::GameObject::Create("cameraTarget", &skier.transform());
    target.transform().SetLocalPosition(Vector3(0, 1.5f, 0));

    auto& player = skier.AddComponent<GSSJPlayerControl>();
    player.playerBody = &clips;
    player.cc = &cc;
    // Levels 0 to 6 index this list: level 0 has the factor 0 and level 6 the factor 4.
    // SpeedFactor answers 0 for a level outside such a list, so a new level needs an entry here.
    player.speedTimes = {0, 2, 2.4f, 2.8f, 3.2f, 3.6f, 4};
    player.txHit = &hit;
    for (int lane = 0; lane < 3; ++lane)
        player.path[static_cast<std::size_t>(lane)] = &paths.transform().GetChild(lane)->gameObject();
    // BuildLanes names and tags its nodes from the same two constants; a change on one side only
    // would leave the player control with values that match no node.
    player.pathName = kNodeName;
    player.nodeTag = kNodeTag;
    player.cameraTarget = &target.transform();

    engine::GameObject& camera = engine::GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition(OnGround(0, kStartZ - 10, 6));
    camera.AddComponent<engine::Camera>();
    auto& follow = camera.AddComponent<engine::SmoothFollow>();
    follow.SetTarget(&target.transform());
    follow.SetDistance(9);
    follow.SetHeight(4);
    return player;
}

// One row of the result panel, hidden until the panel reveals it.
engine::UILabel& ResultRow(engine::Transform& panel, GSSJResultControl& result, int row,
                           const std::string& caption) {
    // Row 0 sits at y = 230 and each next row 95 lower, so row 4 is at -150, still above the
    // buttons at -340.
    engine::GameObject& node =
        ViewBuilder::Node("Row" + std::to_string(row), panel, Vector3(0, 230 - 95.f * row, 0));
    gamekit::KitViewParts::Caption(node.transform(), "Caption", caption, Vector3(-180, 0, 0), 360);
    engine::UILabel& value =
        gamekit::KitViewParts::Caption(node.transform(), "Value", "", Vector3(180, 0, 0), 360);
    node.SetActive(false);
    // The row is stored in dataObj at its own index, so row numbers must be distinct and within
    // that array. The returned label is the value, which the caller hands to the result component.
    result.dataObj[static_cast<std::size_t>(row)] = &node;
    return value;
}

engine::GameObject& BuildResultPanel(engine::Transform& ui) {
    engine::GameObject& panel =
        gamekit::KitViewParts::Overlay("PannelResult", &ui, gamekit::KitViewParts::kPanelDepth);
    ViewBuilder::Sprite(panel, "panel_bg", gamekit::KitViewParts::kPanelWidth, 860, 1);
    ViewBuilder::TouchArea(panel);
    gamekit::KitViewParts::Caption(panel.transform(), "Title", "高山速降", Vector3(0, 350, 0));
    auto& result = panel.AddComponent<GSSJResultControl>();
    // The kit's result component, without labels: it uploads the run once.
    panel.AddComponent<gamekit::CommonSetSportData>();
    result.labelTotalScore = &ResultRow(panel.transform(), result, 0, "得分");
    result.labelTime = &ResultRow(panel.transform(), result, 1, "时间");
    result.labelDistance = &ResultRow(panel.transform(), result, 2, "距离（公里）");
    result.labelCalories = &ResultRow(panel.transform(), result, 3, "卡路里");
    result.labelZACount = &ResultRow(panel.transform(), result, 4, "障碍");
    // EndBgm is switched off itself as well as through its panel, so showing the panel alone does
    // not start it.
    result.endBgm = &parts::Sound("EndBgm", panel.transform(), "gssj_end", 3, false, false);
    gamekit::KitViewParts::Button(panel.transform(), "AgainButton", "再来一次", Vector3(-200, -340, 0))
        .AddComponent<gamekit::CommonButtonAgain>();
    gamekit::KitViewParts::Button(panel.transform(), "PageButton", "返回首页", Vector3(200, -340, 0))
        .AddComponent<gamekit::CommonButtonToPage>()
        .id = 1;
    panel.SetActive(false);
    return panel;
}

engine::GameObject& Hidden(engine::GameObject& object) {
    object.SetActive(false);
    return object;
}

// Builds the widgets of the run and hands those that change to the stage's fields; captions are
// not kept. Positions count from the canvas centre: the backdrop, 140 tall at y = 470, ends at
// 540, the top edge, with the captions at 500 and most values at 450.
void BuildDisplay(engine::Transform& ui, GSSJStageControl& stage) {
    engine::GameObject& hud = ViewBuilder::Node("Display", ui);
    parts::Picture(hud.transform(), "Backdrop", "hud_bg", Vector3(0, 470, 0), 1920, 140, 1);
    parts::Text(hud.transform(), "TimeCaption", "时间", Vector3(-800, 500, 0), 200, 30);
    stage.labelTime = &parts::Text(hud.transform(), "LabelTime", "00:00:00", Vector3(-800, 450, 0), 260);
    parts::Text(hud.transform(), "SpeedCaption", "速度（km/h）", Vector3(-450, 500, 0), 300, 30);
    stage.labelSpeed = &parts::Text(hud.transform(), "LabelSpeed", "0.0", Vector3(-530, 450, 0), 160);
    stage.spriteSpeed = &parts::FillBar(hud.transform(), "SpeedBar", Vector3(-340, 450, 0), 220, 30);
    parts::Text(hud.transform(), "DistanceCaption", "距离", Vector3(-60, 500, 0), 200, 30);
    stage.labelDistance = &parts::Text(hud.transform(), "LabelDistance", "0.00km", Vector3(-60, 450, 0), 260);
    parts::Text(hud.transform(), "CountCaption", "穿过障碍", Vector3(250, 500, 0), 200, 30);
    stage.labelZACount = &parts::Text(hud.transform(), "LabelZACount", "0", Vector3(250, 450, 0), 200);
    parts::Text(hud.transform(), "ScoreCaption", "得分", Vector3(700, 500, 0), 200, 30);
    stage.labelScore = &parts::Text(hud.transform(), "LabelScore", "0", Vector3(700, 445, 0), 300, 56);

    engine::GameObject& center = ViewBuilder::Node("Center", ui, Vector3(700, 330, 0));
    engine::UISprite& cheer =
        parts::Picture(center.transform(), "SpriteJaYou", "jiayou", Vector3::zero(), 220, 90, 3);
    parts::Text(cheer.transform(), "Label", "加油！", Vector3::zero(), 200, 48);
    auto& pulse = cheer.gameObject().AddComponent<gamekit::CommonTimedScale>();
    pulse.type = gamekit::CommonTimedScale::OncePingPong;
    pulse.from = Vector3::one();
    pulse.to = Vector3(1.4f, 1.4f, 1);
    pulse.duration = 0.25f;
    pulse.SetEnabled(false);
    stage.center = &center;
    stage.cutScore = &ViewBuilder::Node("CutScore", ui, Vector3(700, 200, 0)).transform();
    stage.labelCutScore = kCutScoreTemplate;

    engine::GameObject& opening = Hidden(ViewBuilder::Node("ReadyGoBg", ui));
    parts::Picture(opening.transform(), "Backdrop", "readygo_bg", Vector3::zero(), 1920, 220, 2);
    stage.readyGoBg = &opening;
    // Ready, Go and GameOver hang from the widget root and not from ReadyGoBg, so each is shown
    // and hidden separately from that backdrop.
    stage.ready = &Hidden(parts::Text(ui, "Ready", "准备", Vector3::zero(), 600, 120).gameObject());
    stage.go = &Hidden(parts::Text(ui, "Go", "GO！", Vector3::zero(), 600, 140).gameObject());
    stage.gameOver =
        &Hidden(parts::Text(ui, "GameOver", "到达终点", Vector3(0, 120, 0), 800, 120).gameObject());
    stage.bgm = &parts::Sound("BGM", ui, "gssj_bgm", 120, true, false);
    stage.pannelResult = &BuildResultPanel(ui);
}

// Order matters in two places: the lanes come before the skier that is wired to them, and the
// widget root and the stage exist before the display fills the stage's fields. Along z the skier
// starts at 0 and finds the items and the gate at 80, 160 and 240, ahead of the finish at 400.
void BuildGameScene() {
    BuildSlope();
    engine::GameObject& paths = BuildLanes();
    BuildScoreItem("ScoreItem1", kFirstItemZ);
    BuildGate("Gate1", kGateZ);
    BuildScoreItem("ScoreItem2", kSecondItemZ);
    BuildFinish();
    BuildSkier(paths);
    engine::Transform& ui = parts::LandscapeUIRoot();
    auto& stage = engine::GameObject::Create("StageControl").AddComponent<GSSJStageControl>();
    BuildDisplay(ui, stage);
}

void BuildLoadingScene() {
    engine::Transform& ui = parts::LandscapeUIRoot();
    // A null result is tolerated: the scene then holds just its widget root and names no scene to
    // open.
    engine::GameObject* loading = engine::Templates::Instantiate(gamekit::KitTemplates::commonLoading, &ui);
    if (loading)
        loading->GetComponent<gamekit::CommonLoading>()->sceneName = SkiSceneNames::slalom;
}

// A deduction that falls from where it is placed and goes.
engine::GameObject& BuildCutScore(engine::Transform* parent) {
    engine::GameObject& label = engine::GameObject::Create(kCutScoreTemplate, parent);
    // The text takes its number from the gate's cost constant, so the label follows when that
    // constant changes.
    ViewBuilder::Label(label, "-" + std::to_string(GSSJTriggerQiMen::kCost), 300, 90, 7, 64)
        .SetColor(Color(1, 0.25f, 0.2f, 1));
    auto& fall = label.AddComponent<gamekit::CommonTimedFloat>();
    fall.from = Vector3(0, 150, 0);
    fall.to = Vector3(0, -100, 0);
    fall.duration = 1;
    // The fall takes 1 s and the label lives for 1.2 s; a length below the fall's duration would
    // cut the movement short.
    label.AddComponent<gamekit::CommonTimedDestroy>().length = 1.2f;
    label.SetActive(false);
    return label;
}

}  // namespace

void RegisterSlalom() {
    engine::Templates::Register(kCutScoreTemplate, &BuildCutScore);
    engine::SceneManager::Register(SkiSceneNames::slalomLoading, &BuildLoadingScene);
    engine::SceneManager::Register(SkiSceneNames::slalom, &BuildGameScene);
}

}  // namespace ski
