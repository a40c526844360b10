/*
 * Builds the single-player race as nodes and components and wires the references between them; the
 * race itself then runs in those components. Build makes the landscape screen and the course
 * first, then the two boats, and then the stage control, whose fields the screen helpers fill with
 * the labels, gauge and panels they create. Parts that appear later, such as the ranking, the
 * result and the boat effects, are created hidden, and the controls get references to them.
 * Register has to run before the scene or the hit spark is asked for by name.
 */
#include "games/rooms/rowing/BJSSTSoloRace.h"

#include <string>

#include "app/kit/ViewBuilder.h"
#include "app/state/AppGlobal.h"
#include "engine/anim/Animation.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "games/common/KitViewParts.h"
#include "games/common/RowingHud.h"
#include "games/common/RowingScreenParts.h"
#include "games/common/TimedSimpleEffects.h"
#include "games/common/TimedTransformEffects.h"
#include "games/common/WorldParts.h"
#include "games/rooms/rowing/BJSSTPlayerAIControl.h"
#include "games/rooms/rowing/BJSSTPlayerControl.h"
#include "games/rooms/rowing/BJSSTPowerTX.h"
#include "games/rooms/rowing/BJSSTRank.h"
#include "games/rooms/rowing/BJSSTResultControl.h"
#include "games/rooms/rowing/BJSSTRollTrigger.h"
#include "games/rooms/rowing/BJSSTSoloCourse.h"
#include "games/rooms/rowing/BJSSTSoloScenes.h"
#include "games/rooms/rowing/BJSSTStageControl.h"

namespace rowingrooms {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using gamekit::RowingHud;
using gamekit::RowingScreenParts;
using gamekit::WorldParts;
using Course = BJSSTSoloCourse;

constexpr float kMusicSeconds = 120;
constexpr float kSparkSeconds = 0.6f;
// The fill must be as wide as the marker's travel, or the marker would drift away from the fill's
// edge as the power grows.
constexpr float kGaugeWidth = BJSSTStageControl::kMarkerTravel;
constexpr float kGaugeY = BJSSTStageControl::kMarkerY;

const Color kPlayerHull{0.3f, 0.6f, 1.f};
const Color kComputerHull{0.95f, 0.35f, 0.25f};
const Color kManColor{0.25f, 0.4f, 0.85f};
const Color kWomanColor{1.f, 0.5f, 0.72f};
const Color kSkinColor{0.96f, 0.82f, 0.68f};
const Color kSplashColor{0.85f, 0.95f, 1.f};
const Color kFlowColor{0.6f, 0.85f, 1.f};
const Color kDizzyColor{1.f, 0.9f, 0.2f};
const Color kSparkColor{1.f, 0.6f, 0.1f};
const Color kHighlight{1.f, 0.85f, 0.3f};

// A rower (hidden; the boat shows the one it rows) whose body leans and turns with its node.
void Rower(const char* name, Transform& boat, const Color& shirt) {
    GameObject& rower = GameObject::Create(name, &boat);
    rower.transform().SetLocalPosition(Vector3(0, 0.6f, 0));
    auto& body = rower.AddComponent<engine::Animation>();
    body.SetWrapMode(engine::WrapMode::Loop);
    for (const char* clip : {"Idle", "Left", "Right"}) body.AddClip(clip, 1);
    // The parts hang from the rower's node, so moving or switching that node carries body, head
    // and oars together.
    WorldParts::Block("Body", &rower.transform(), Vector3(0, 0.6f, 0), Vector3(0.7f, 1.2f, 0.5f), shirt);
    WorldParts::Block("Head", &rower.transform(), Vector3(0, 1.45f, 0), Vector3(0.45f, 0.45f, 0.45f),
                      kSkinColor);
    WorldParts::Block("Oars", &rower.transform(), Vector3(0, 0.7f, 0.2f), Vector3(3.4f, 0.08f, 0.2f), shirt);
    rower.SetActive(false);
}

GameObject& HiddenBlock(const char* name, Transform& boat, const Vector3& at, const Vector3& size,
                        const Color& color) {
    GameObject& block = WorldParts::Block(name, &boat, at, size, color);
    block.SetActive(false);
    return block;
}

// Builds one boat around the Control it is given, which must have the fields hitTrigger,
// txShuiHua, txYun, txZhuanQuan and txHit. The two boats differ in name, control, tag, lane,
// colour and player flag, and are otherwise matched in size and collision.
template <class Control>
Control& Boat(const char* name, const char* tag, float lane, bool isPlayer, const Color& hull) {
    GameObject& boat = GameObject::Create(name);
    boat.SetTag(tag);
    // With a start 8 behind the line, the player's lane of -5 gives (-5, 0, -8) and the computer's
    // lane of 5 gives (5, 0, -8).
    boat.transform().SetPosition(Course::Start(lane));
    boat.transform().SetRotation(Course::Facing(-Course::kStartBehind));
    auto& controller = boat.AddComponent<engine::CharacterController>();
    // Raised by half its height, the controller stands on the water from y = 0 to y = 2; its
    // radius is half the hull's width.
    controller.SetCenter(Vector3(0, 1, 0));
    controller.SetRadius(0.8f);
    controller.SetHeight(2);
    WorldParts::Block("Hull", &boat.transform(), Vector3(0, 0.3f, 0), Vector3(1.6f, 0.6f, 6), hull);
    Rower(BJSSTBoat::kMan, boat.transform(), kManColor);
    Rower(BJSSTBoat::kWoman, boat.transform(), kWomanColor);

    // The controller reaches just 0.8 from the boat's middle while the hull is 6 long, so a
    // separate trigger box of the hull's length covers bow and stern.
    GameObject& zone = GameObject::Create("HitZone", &boat.transform());
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
    box.SetCenter(Vector3(0, 1, 0));
    box.SetSize(Vector3(2.5f, 2, 6));
    zone.AddComponent<BJSSTRollTrigger>().isPlayer = isPlayer;

    // The fields below are set after AddComponent returns, so nothing that runs while the control
    // is being added can count on them.
    auto& control = boat.AddComponent<Control>();
    control.hitTrigger = &zone;
    control.txShuiHua = &HiddenBlock("ShuiHua", boat.transform(), Vector3(0, 0.05f, -4.5f),
                                     Vector3(2.4f, 0.1f, 3), kSplashColor);
    control.txYun =
        &HiddenBlock("Yun", boat.transform(), Vector3(0, 3.2f, 0), Vector3(1.6f, 0.2f, 1.6f), kDizzyColor);
    control.txZhuanQuan =
        &HiddenBlock("ZhuanQuan", boat.transform(), Vector3(0, 0.06f, 0), Vector3(7, 0.05f, 7), kSplashColor);
    // A template name, not a node: it must match the one Register uses, hence the shared constant.
    control.txHit = BJSSTSoloRace::kHitSpark;
    WorldParts::NameTag(boat.transform(), 4.2f, hull).SetText(isPlayer ? "我" : "电脑");
    return control;
}

// The speed effect's two flowing strips beside the user's boat.
void PowerTX(BJSSTPlayerControl& player) {
    // The component sits on a node of its own, while the strips are children of the boat and so
    // move and turn with it.
    auto& powerTX = GameObject::Create("PowerTX").AddComponent<BJSSTPowerTX>();
    powerTX.pre = &WorldParts::Block("Flow1", &player.transform(), Vector3(-1.8f, 0.06f, -1),
                                     Vector3(0.4f, 0.04f, 8), kFlowColor);
    powerTX.pre2 = &WorldParts::Block("Flow2", &player.transform(), Vector3(1.8f, 0.06f, -1),
                                      Vector3(0.4f, 0.04f, 8), kFlowColor);
}

// A dark, half-transparent backdrop on a node of its own: a widget's alpha passes to its children.
void Backdrop(GameObject& parent, int width, int height) {
    ViewBuilder::Sprite(ViewBuilder::Node("Backdrop", parent.transform()), "", width, height, 1)
        .SetColor(Color(0, 0, 0, 0.55f));
}

void HeadUp(Transform& ui, BJSSTStageControl& stage) {
    Transform& bar = RowingHud::Bar(ui, std::string(BJSSTStageControl::kTable.sportEvent));
    stage.labelTime = &RowingHud::Figure(bar, "Time", "时间", -150);
    stage.labelTime->SetText("00:00");
    stage.labelDistance = &RowingHud::Figure(bar, "Distance", "里程（公里）", 250);
    stage.labelForce = &RowingHud::Figure(bar, "Force", "拉力", 650);
}

// The gauge at the foot of the screen: its fill runs over the marker's travel from `posX`.
void PowerGauge(Transform& ui, BJSSTStageControl& stage) {
    // The gauge's left end is at posX, so the frame, which is placed by its middle, sits half the
    // width further right.
    const float middle = stage.posX + kGaugeWidth / 2;
    GameObject& frame = ViewBuilder::Node("PowerGauge", ui, Vector3(middle, kGaugeY, 0));
    Backdrop(frame, static_cast<int>(kGaugeWidth) + 16, 44);
    RowingScreenParts::Text(frame.transform(), "Caption", "力量", Vector3(-kGaugeWidth / 2 - 90, 0, 0), 160);
    stage.spritePower = &ViewBuilder::Sprite(ViewBuilder::Node("SpritePower", frame.transform()), "gauge_fg",
                                             static_cast<int>(kGaugeWidth), 30, 2);
    stage.spritePower->SetType(engine::UISprite::Type::Filled);
    stage.spritePower->SetFillDirection(engine::UISprite::FillDirection::Horizontal);
    stage.spritePower->SetColor(kHighlight);
    stage.spritePower->SetFillAmount(0);
    stage.labelPower = &RowingScreenParts::Text(frame.transform(), "LabelPower", "0",
                                                Vector3(kGaugeWidth / 2 + 80, 0, 0), 140);
    // The marker hangs from the screen root, not the frame, because SetPower writes its local
    // position from posX, which is measured from the root.
    GameObject& marker = ViewBuilder::Node("TxPower", ui, Vector3(stage.posX, kGaugeY, 0));
    ViewBuilder::Sprite(marker, "gauge_marker", 14, 60, 3);
    marker.SetActive(false);
    stage.txPower = &marker.transform();
}

GameObject& Ranking(Transform& ui) {
    GameObject& panel = ViewBuilder::Node("RankPanel", ui, Vector3(-720, 230, 0));
    Backdrop(panel, 420, 260);
    auto& rank = panel.AddComponent<BJSSTRank>();
    // One row is built for each slot of ranks, so the array's size decides the number. Rows are
    // 120 apart, the first at y = 60 and the second at y = -60.
    for (std::size_t row = 0; row < rank.ranks.size(); ++row) {
        GameObject& item = ViewBuilder::Node("Rank" + std::to_string(row), panel.transform(),
                                             Vector3(0, 60 - 120.f * static_cast<float>(row), 0));
        RowingScreenParts::Text(item.transform(), "Place", std::to_string(row + 1), Vector3(-170, 0, 0), 50)
            .SetColor(kHighlight);
        GameObject& picture = ViewBuilder::Node("TextureHeadimg", item.transform(), Vector3(-95, 0, 0));
        picture.AddComponent<engine::UITexture>().SetDimensions(90, 90);
        RowingScreenParts::Text(item.transform(), "LabelName", "", Vector3(70, 0, 0), 230);
        rank.ranks[row] = &item;
    }
    GameObject& icon = ViewBuilder::Node("HeadIcon", panel.transform());
    icon.AddComponent<engine::UITexture>().SetDimensions(90, 90);
    icon.SetActive(false);
    rank.headIcon = icon.GetComponent<engine::UITexture>();
    panel.SetActive(false);
    return panel;
}

engine::UILabel& ResultLine(Transform& parent, const char* name, float y) {
    return RowingScreenParts::Text(parent, name, "", Vector3(0, y, 0), 700,
                                   RowingScreenParts::kCaptionFontSize);
}

// The node is returned inactive, so children can be added to it and stay unseen until it is
// switched on.
GameObject& HiddenNode(const char* name, Transform& parent, const Vector3& at = Vector3::zero()) {
    GameObject& node = ViewBuilder::Node(name, parent, at);
    node.SetActive(false);
    return node;
}

// The result panel: first the place with its trophy or medal, which then slides away; then the
// time, the figures and the countdown.
GameObject& Result(Transform& ui) {
    GameObject& panel = gamekit::KitViewParts::Overlay("Result", &ui, gamekit::KitViewParts::kPanelDepth);
    GameObject& mask = ViewBuilder::Node("Mask", panel.transform());
    ViewBuilder::Sprite(mask, "", 1920, 1080, 0).SetColor(Color(0, 0, 0, 0.6f));
    ViewBuilder::TouchArea(mask);
    auto& result = panel.AddComponent<BJSSTResultControl>();

    GameObject& place = HiddenNode("MyRank", panel.transform());
    // Added disabled, so that showing the place does not start the timed effect by itself; it has
    // to be enabled.
    place.AddComponent<gamekit::CommonTimedFloat>().SetEnabled(false);
    result.spriteRank = &ViewBuilder::Sprite(
        ViewBuilder::Node("SpriteRank", place.transform(), Vector3(0, 160, 0)), "jie3", 600, 160, 2);
    result.spriteRank2 = &ViewBuilder::Sprite(
        ViewBuilder::Node("SpriteRank2", place.transform(), Vector3(0, -60, 0)), "1", 200, 200, 2);
    // Trophy and medal share one spot and both start hidden, so that one can be shown without the
    // other.
    result.jiangBei = &HiddenNode("JiangBei", place.transform(), Vector3(0, -300, 0));
    ViewBuilder::Sprite(*result.jiangBei, "jiangbei", 240, 240, 3);
    result.jiangPai = &HiddenNode("JiangPai", place.transform(), Vector3(0, -300, 0));
    ViewBuilder::Sprite(*result.jiangPai, "jiangpai", 200, 240, 3);
    result.myRank = &place;

    GameObject& data = HiddenNode("MyData", panel.transform());
    ViewBuilder::Sprite(data, "panel_bg", 1000, 720, 1);
    RowingScreenParts::Text(data.transform(), "Title", "比赛成绩", Vector3(0, 290, 0), 700,
                            RowingScreenParts::kCaptionFontSize)
        .SetColor(kHighlight);
    result.myData = &data;
    // Time, figures and countdown each have a hidden node under MyData, so they can appear one
    // after another while the panel stays up.
    GameObject& time = HiddenNode("MyDataTime", data.transform());
    result.labelTime = &ResultLine(time.transform(), "LabelTime", 180);
    result.myDataTime = &time;
    GameObject& figures = HiddenNode("Data", data.transform());
    result.labelDistance = &ResultLine(figures.transform(), "LabelDistance", 80);
    result.labelCalories = &ResultLine(figures.transform(), "LabelCalories", -10);
    result.labelSPM = &ResultLine(figures.transform(), "LabelSPM", -100);
    result.labelPower = &ResultLine(figures.transform(), "LabelPower", -190);
    result.data = &figures;
    result.labelCountDown = &ResultLine(data.transform(), "LabelCountDown", -290);
    result.labelCountDown->gameObject().SetActive(false);
    result.sceneName = BJSSTSoloScenes::kSelect;
    // Hidden last, once its parts are in place; ShowResult switches it on.
    panel.SetActive(false);
    return panel;
}

}  // namespace

void BJSSTSoloRace::Build() {
    GameObject& ui = RowingScreenParts::LandscapeRoot();
    Course::BuildWater();
    Course::BuildEndLine();
    // Built before the boats, because the computer's control is handed this node.
    Transform& path = Course::BuildPath();
    auto& player = Boat<BJSSTPlayerControl>("PlayerBoat", BJSSTRollTrigger::kPlayerTag, Course::kPlayerLane,
                                            true, kPlayerHull);
    auto& computer = Boat<BJSSTPlayerAIControl>("AIBoat", BJSSTRollTrigger::kComputerTag,
                                                Course::kComputerLane, false, kComputerHull);
    // The name and tag come from the constants BuildPath uses, so the nodes and the control that
    // is given them stay in step.
    computer.path = &path;
    computer.pathName = Course::kPathName;
    computer.nodeTag = Course::kNodeTag;
    PowerTX(player);
    WorldParts::FollowCamera(player.transform(), 16, 7);

    // The control comes before the screen parts, since HeadUp, PowerGauge and the lines below
    // write into its fields.
    auto& stage = GameObject::Create("Stage").AddComponent<BJSSTStageControl>();
    RowingHud hud = RowingHud::Signs(
        ui.transform(), "A / D 转向　　F12 切换划船机 / 键盘　　数字键 1–6 调速，0 停船　　Esc 暂停");
    // Above the gauge.
    hud.bleConncet->transform().SetLocalPosition(Vector3(0, -250, 0));
    hud.Wire(stage, nullptr);
    HeadUp(ui.transform(), stage);
    PowerGauge(ui.transform(), stage);
    // The stage keeps the music's node, not its audio source: it switches the node at the
    // opening's end and at the result, and looks the source up in EveryFrameStep.
    stage.bgm = &WorldParts::Music("bjsst_bgm", kMusicSeconds);
    stage.rank = &Ranking(ui.transform());
    stage.result = &Result(ui.transform());
    // Being an argument, the pause panel is built first and then handed to the button. ShowResult
    // hides this button, so the panel cannot be opened with it over the result.
    stage.buttonBack = &RowingHud::ExitButton(
        ui.transform(), &RowingHud::PausePanel(ui.transform(), "离开后本场比赛不计成绩", "继续比赛",
                                               "返回选择", BJSSTSoloScenes::kSelect));
}

void BJSSTSoloRace::Register() {
    engine::SceneManager::Register(BJSSTSoloScenes::kSoloRace, &Build);
    engine::Templates::Register(kHitSpark, [](Transform* parent) -> GameObject& {
        GameObject& spark =
            WorldParts::Block("HitSpark", parent, Vector3::zero(), Vector3(1.5f, 1.5f, 1.5f), kSparkColor);
        // The spark is given its own lifetime of 0.6 seconds, so whoever creates it need not
        // remove it.
        spark.AddComponent<gamekit::CommonTimedDestroy>().length = kSparkSeconds;
        return spark;
    });
}

}  // namespace rowingrooms
