/*
 * Builds a race scene in code: world and figures, camera, race controller, client, sounds and HUD.
 * Register gives the scene manager one builder per scene name, and that builder calls Build when
 * it runs. Build begins with the world, because the camera and the controller take its figures.
 * The helpers then create the UI piece by piece and store pointers to the widgets in the HUD, the
 * countdown or the small map, which is how those components reach them later.
 */
#include "games/rooms/cycling/CCRaceScenes.h"

#include <array>
#include <memory>

#include "app/kit/ViewBuilder.h"
#include "engine/anim/Material.h"
#include "engine/anim/Renderer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/SmoothFollow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "games/rooms/common/RoomViewParts.h"
#include "games/rooms/cycling/CCAudioControl.h"
#include "games/rooms/cycling/CCCountdown.h"
#include "games/rooms/cycling/CCGameClient.h"
#include "games/rooms/cycling/CCGameControl.h"
#include "games/rooms/cycling/CCGameGlobal.h"
#include "games/rooms/cycling/CCGameUIControl.h"
#include "games/rooms/cycling/CCPlayerControl.h"
#include "games/rooms/cycling/CCQuitGameButton.h"
#include "games/rooms/cycling/CCRaceWorld.h"
#include "games/rooms/cycling/CCSmallMapControl.h"
#include "games/rooms/cycling/CCTimedEffects.h"

namespace cyclingrooms {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using Parts = rooms::RoomViewParts;

constexpr int kScreenWidth = 1080;
constexpr float kMapWidth = 300;
constexpr const char* kTag = "cyclingrooms";
constexpr Color kShade{0, 0, 0, 0.55f};

// Creates a bare source without a clip; whoever instantiates the template has to supply one.
GameObject& SoundTemplate(Transform* parent) {
    GameObject& sound = GameObject::Create("Sound", parent);
    sound.AddComponent<engine::AudioSource>();
    return sound;
}

GameObject& MyRankTemplate(Transform* parent) {
    GameObject& marker = GameObject::Create("MyRank", parent);
    ViewBuilder::Sprite(marker, "cc_myrank", 980, 110, 11).SetColor(Color(0.0f, 0.8f, 0.7f, 0.35f));
    return marker;
}

// The wind lines round a fast rider.
GameObject& WindTemplate(Transform* parent) {
    GameObject& wind = GameObject::Create("Wind", parent);
    // The four lines share one material, so a change of its colour shows on them all.
    auto paint = std::make_shared<engine::Material>();
    paint->color = Color(0.85f, 0.95f, 1, 0.6f);
    for (int k = 0; k < 4; ++k) {
        GameObject& line = GameObject::Create("Line " + std::to_string(k), &wind.transform());
        line.transform().SetLocalPosition(
            Vector3(k < 2 ? -0.6f : 0.6f, 0.8f + 0.5f * static_cast<float>(k % 2), 0.5f));
        // Stretched along z, the figure's forward axis, so they read as streaks in the direction
        // of travel.
        line.transform().SetLocalScale(Vector3(0.03f, 0.03f, 1.2f));
        line.AddComponent<engine::Renderer>().SetSharedMaterial(paint);
    }
    return wind;
}

engine::SmoothFollow& Camera(const GameObject& firstFigure) {
    GameObject& eye = GameObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<engine::Camera>().SetFieldOfView(60);
    // A start view 6 above the first figure and 12 back along the world's z. The follower gets no
    // target here; Build passes it to the race controller.
    eye.transform().SetPosition(firstFigure.transform().position() + Vector3(0, 6, -12));
    // Has to follow SetPosition, since the direction is worked out from where the camera stands.
    eye.transform().LookAt(firstFigure.transform().position());
    auto& follow = eye.AddComponent<engine::SmoothFollow>();
    follow.SetDistance(7);
    follow.SetHeight(3);
    return follow;
}

CCAudioControl& Sounds() {
    auto& audio = GameObject::Create("AudioControl").AddComponent<CCAudioControl>();
    // This is a template name, not an object; Register binds it to SoundTemplate.
    audio.audioTemplate = CCRaceScenes::kSoundTemplate;
    audio.bgmClips = {engine::AudioClip::Register("CCBGM0", 90)};
    audio.winClip = engine::AudioClip::Register("CCWin", 3);
    audio.loseClip = engine::AudioClip::Register("CCLose", 3);
    return audio;
}

// A live value under its caption.
engine::UILabel& Value(Transform& parent, const std::string& name, const std::string& caption, float x,
                       float y) {
    // The caption sits 55 above the value and gets its own node name, so a lookup by the plain
    // name finds the value label.
    Parts::Label(parent, name + "Caption", caption, Vector3(x, y + 55, 0), 240);
    return Parts::Label(parent, name, "0", Vector3(x, y, 0), 240, Parts::kCaptionFont);
}

engine::UISprite& Gauge(Transform& parent, const std::string& name, const std::string& caption, float y) {
    GameObject& bar = ViewBuilder::Node(name, parent, Vector3(0, y, 0));
    Parts::Label(bar.transform(), "Caption", caption, Vector3(-420, 0, 0), 160);
    ViewBuilder::Sprite(bar, "bar_bg", 760, 26, 1);
    // The fill has the higher depth and so covers the background of the same size.
    engine::UISprite& fill =
        ViewBuilder::Sprite(ViewBuilder::Node("Fill", bar.transform()), "bar_fg", 760, 26, 2);
    fill.SetType(engine::UISprite::Type::Filled);
    fill.SetFillDirection(engine::UISprite::FillDirection::Horizontal);
    // The amount is a share from 0 to 1, so the gauge starts empty.
    fill.SetFillAmount(0);
    return fill;
}

void TopBar(Transform& ui, CCGameUIControl& hud) {
    ViewBuilder::Sprite(ViewBuilder::Node("TopBar", ui, Vector3(0, 790, 0)), "hud_bg", kScreenWidth, 340, 0)
        .SetColor(kShade);
    hud.speedLabel = &Value(ui, "Speed", "速度(km/h)", -400, 840);
    hud.timeLabel = &Value(ui, "Time", "用时", -130, 840);
    // Replaces the "0" that Value puts into each new label.
    hud.timeLabel->SetText("00:00:00");
    hud.hrLabel = &Value(ui, "HeartRate", "心率", 130, 840);
    hud.distanceLabel = &Value(ui, "Distance", "距离(km)", 400, 840);
    hud.calorieLabel = &Value(ui, "Calorie", "卡路里", 400, 720);
    hud.targetSprite = &Gauge(ui, "TargetGauge", "目标", 720);
    hud.speedSprite = &Gauge(ui, "SpeedGauge", "速度", 660);
    // Build looks this button up by the name "Quit", so the two must stay the same.
    Parts::Button(ui, "Quit", "退出", Vector3(-440, 540, 0), 180).AddComponent<CCQuitGameButton>();
}

void LiveRanking(Transform& ui, CCGameUIControl& hud) {
    GameObject& panel = Parts::Panel(ui, "Rank", Vector3(-330, 260, 0), 400, 600, "rank_bg", true, 1);
    panel.GetComponent<engine::UISprite>()->SetColor(kShade);
    Parts::Label(panel.transform(), "Title", "实时排名", Vector3(0, 260, 0), 360);
    for (int r = 0; r < CCGameUIControl::kRows; ++r) {
        // Rows go down in steps of 62: row 0 is at 190, row 1 at 128.
        GameObject& row = ViewBuilder::Node("Row " + std::to_string(r), panel.transform(),
                                            Vector3(0, 190 - 62 * static_cast<float>(r), 0));
        Parts::Label(row.transform(), "RankLabel", std::to_string(r + 1), Vector3(-165, 0, 0), 50, 36);
        Parts::Label(row.transform(), "UsernameLabel", "", Vector3(-40, 0, 0), 190, 36);
        Parts::Label(row.transform(), "DistanceLabel", "", Vector3(125, 0, 0), 140, 36);
        // The HUD receives the row alone, whereas EndPanel hands over its name, distance and time
        // labels as well.
        hud.gameRankItems[static_cast<std::size_t>(r)] = &row;
    }
    hud.rankParent = &panel;
}

CCCountdown& StartDisplay(Transform& ui) {
    GameObject& display = ViewBuilder::Node("StartDisplay", ui, Vector3(0, 0, 0));
    // The display has its own panel at depth 6, below the end panel's 10.
    display.AddComponent<engine::UIPanel>().SetDepth(6);
    auto& countdown = display.AddComponent<CCCountdown>();
    GameObject& wait =
        Parts::Panel(display.transform(), "WaitTips", Vector3(0, 100, 0), 900, 260, "tips_bg", false, 6);
    wait.GetComponent<engine::UISprite>()->SetColor(kShade);
    Parts::Label(wait.transform(), "Label", "等待其他选手进入比赛…", Vector3(0, 50, 0), 860,
                 Parts::kCaptionFont, 7);
    countdown.countdownLabel =
        &Parts::Label(wait.transform(), "CountdownLabel", "", Vector3(0, -50, 0), 300, Parts::kTitleFont, 7);
    GameObject& spinner = ViewBuilder::Node("Spinner", wait.transform(), Vector3(-380, -50, 0));
    ViewBuilder::Sprite(spinner, "cc_spinner", 80, 80, 7);
    spinner.AddComponent<CCTimedRotate>();
    countdown.waitTips = &wait;
    GameObject& steps = ViewBuilder::Node("Steps", display.transform());
    // The order is the order of countdownEffect, so index 0 is "3" and the last is "GO". The array
    // takes its size from kSteps, and more texts than that would not compile.
    const std::array<const char*, CCCountdown::kSteps> texts{"3", "2", "1", "GO"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        engine::UILabel& step = Parts::Label(steps.transform(), std::string("Step") + texts[i], texts[i],
                                             Vector3(0, 100, 0), 600, 200, 8);
        step.SetColor(Color(1, 0.85f, 0.2f, 1));
        // The steps share one position and start hidden; showing two at once would draw them over
        // each other.
        step.gameObject().SetActive(false);
        countdown.countdownEffect[i] = &step.gameObject();
    }
    // Switched off as a whole once it is filled. The returned countdown stays valid, but its
    // object has to be activated before anything appears.
    display.SetActive(false);
    return countdown;
}

GameObject& WrongWaySign(Transform& ui) {
    GameObject& sign = Parts::Panel(ui, "NiXing", Vector3(0, 380, 0), 560, 140, "cc_nixing", false, 5);
    auto& pulse = sign.AddComponent<CCTimedAlpha>();
    pulse.color = Color(0.9f, 0.1f, 0.1f, 1);
    Parts::Label(sign.transform(), "Label", "方向错误！", Vector3::zero(), 520, Parts::kTitleFont, 6);
    return sign;
}

CCSmallMapControl& SmallMap(Transform& ui, const CCCourse& course, const Vector3& extent) {
    // Keeps the proportions of the course: an extent of 200 by 400 gives a map 300 wide and 600
    // high.
    const float height = kMapWidth * extent.z / extent.x;
    // The centre lies at 540 - 150 - 30 = 360, which leaves 30 between the map's right edge and
    // the edge of the 1080 wide screen.
    GameObject& holder = ViewBuilder::Node("SmallMap", ui, Vector3(540 - kMapWidth / 2 - 30, 200, 0));
    auto& map = holder.AddComponent<CCSmallMapControl>();
    GameObject& picture =
        Parts::Panel(holder.transform(), "Map", Vector3::zero(), static_cast<int>(kMapWidth),
                     static_cast<int>(height), "cc_map", false, 2);
    picture.GetComponent<engine::UISprite>()->SetColor(kShade);
    map.smallmapObj = &picture;
    // The map is flat, so the world's z extent goes into y.
    map.terrainSize = Vector3(extent.x, extent.z, 0);
    map.smallmapSize = engine::Vector2(kMapWidth, height);
    // The course lies round the world's origin: x is moved by half the map, z wraps on its own.
    map.offsetX = kMapWidth / 2;
    // Every second point is enough for the outline: 100 points give 50 dots. The loop stands after
    // the size and offset settings because it asks the map itself for the positions.
    for (std::size_t i = 0; i < course.centreLine.size(); i += 2)
        ViewBuilder::Sprite(ViewBuilder::Node("Road " + std::to_string(i), picture.transform(),
                                              map.MapPosition(course.centreLine[i])),
                            "cc_dot", 5, 5, 3)
            .SetColor(Color(0.8f, 0.8f, 0.8f, 1));
    // The three arrays run in parallel: one index names the marker, its icon and its label.
    for (std::size_t i = 0; i < map.smallmapPlayers.size(); ++i) {
        GameObject& marker = ViewBuilder::Node("Marker " + std::to_string(i), picture.transform());
        map.smallmapSprites[i] = &ViewBuilder::Sprite(ViewBuilder::Node("Sprite", marker.transform()),
                                                      CCSmallMapControl::kOtherIcon, 18, 18, 4);
        map.smallmapLabels[i] =
            &Parts::Label(marker.transform(), "NameLabel", "", Vector3(0, 22, 0), 140, 22, 4);
        // Markers start hidden, so slots without a rider do not show up on the map.
        marker.SetActive(false);
        map.smallmapPlayers[i] = &marker;
    }
    holder.SetActive(false);
    return map;
}

void EndDisplays(Transform& ui, CCGameUIControl& hud) {
    GameObject& effect = Parts::Panel(ui, "EndEffect", Vector3(0, 200, 0), 800, 260, "cc_end", false, 7);
    effect.GetComponent<engine::UISprite>()->SetColor(kShade);
    Parts::Label(effect.transform(), "Label", "比赛结束", Vector3::zero(), 760, Parts::kTitleFont, 8);
    hud.endEffect = &effect;
    // Takes the same place, size and depth as the effect above, so the two overlap if both are
    // shown. Its text is left empty for the HUD to fill.
    GameObject& rank = Parts::Panel(ui, "EndRank", Vector3(0, 200, 0), 800, 260, "cc_end", false, 7);
    rank.GetComponent<engine::UISprite>()->SetColor(kShade);
    Parts::Label(rank.transform(), "RankLabel", "", Vector3::zero(), 760, Parts::kTitleFont, 8);
    hud.endRank = &rank;
}

void EndPanel(Transform& ui, CCGameUIControl& hud) {
    GameObject& panel = ViewBuilder::Node("EndPanel", ui);
    panel.AddComponent<engine::UIPanel>().SetDepth(10);
    ViewBuilder::Sprite(ViewBuilder::Node("Box", panel.transform()), "panel_bg", 1020, 1300, 1)
        .SetColor(Color(0.1f, 0.12f, 0.16f, 0.92f));
    Parts::Label(panel.transform(), "Title", "比赛结果", Vector3(0, 560, 0), 800, Parts::kTitleFont);
    struct Column {
        const char* caption;
        float x;
        int width;
    };
    // Headings and row cells take their x from this table, so moving a column moves both. The cell
    // widths below are written out again and have to be changed along with it.
    const Column columns[] = {
        {"名次", -400, 120}, {"选手", -170, 320}, {"距离(km)", 110, 200}, {"用时", 330, 220}};
    for (const Column& column : columns)
        Parts::Label(panel.transform(), std::string("Header ") + column.caption, column.caption,
                     Vector3(column.x, 460, 0), column.width);
    // Row 0 is at 360, row 1 at 250. The rank number is fixed by the row, so results must be
    // filled in from the best downwards.
    for (int r = 0; r < CCGameUIControl::kRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        GameObject& row = ViewBuilder::Node("Row " + std::to_string(r), panel.transform(),
                                            Vector3(0, 360 - 110 * static_cast<float>(r), 0));
        Parts::Label(row.transform(), "RankLabel", std::to_string(r + 1), Vector3(columns[0].x, 0, 0), 120);
        hud.endNameLabels[i] =
            &Parts::Label(row.transform(), "UsernameLabel", "", Vector3(columns[1].x, 0, 0), 320);
        hud.endDsitanceLabels[i] =
            &Parts::Label(row.transform(), "DistanceLabel", "", Vector3(columns[2].x, 0, 0), 200);
        hud.endTimeLabels[i] =
            &Parts::Label(row.transform(), "TimeLabel", "", Vector3(columns[3].x, 0, 0), 220);
        // Rows start hidden, so places that nobody takes stay blank.
        row.SetActive(false);
        hud.endRankItems[i] = &row;
    }
    // The same button class as the one in the top bar; with showEnd set, a click on it leaves.
    Parts::Button(panel.transform(), "Back", "返回大厅", Vector3(0, -560, 0), 480)
        .AddComponent<CCQuitGameButton>();
    panel.SetActive(false);
    hud.endpanel_multi = &panel;
    hud.txMyRank = CCRaceScenes::kMyRankTemplate;
}

}  // namespace

void CCRaceScenes::Build(const std::string& scene) {
    const CCCourseTable* table = CCCourseTable::Of(scene);
    const CCCourse course = CCCourse::Of(scene);
    // Both the table and the course are needed. If either is missing the error is logged and the
    // scene stays empty.
    if (!table || course.empty()) {
        engine::Log::Error(kTag, "no course to build " + scene);
        return;
    }
    CCRaceWorld world;
    world.Build(course, *table);
    // Relies on the world having made at least one figure.
    engine::SmoothFollow& follow = Camera(*world.figures[0]);

    GameObject& control = GameObject::Create("GameControl");
    auto& game = control.AddComponent<CCGameControl>();
    game.followCamera = &follow;
    // The controller's slots follow the order of the world's figures, and it must have at least as
    // many slots as there are figures.
    for (std::size_t i = 0; i < world.figures.size(); ++i) game.netplayerObj[i] = world.figures[i];
    GameObject& network = GameObject::Create("GameClient");
    // The pointer is taken before the object is switched off, so the controller can reach the
    // client while it is inactive.
    game.gameClient = &network.AddComponent<CCGameClient>();
    network.SetActive(false);
    Sounds();

    GameObject& root = GameObject::Create("UI Root");
    root.AddComponent<engine::UIRoot>();
    Transform& ui = root.transform();
    auto& hud = root.AddComponent<CCGameUIControl>();
    TopBar(ui, hud);
    LiveRanking(ui, hud);
    hud.countdownScript = &StartDisplay(ui);
    GameObject& sign = WrongWaySign(ui);
    // One sign serves all the figures. This relies on each of them carrying a CCPlayerControl,
    // which the world must have added by now.
    for (GameObject* figure : world.figures) figure->GetComponent<CCPlayerControl>()->spriteNiXing = &sign;
    game.smallMapControl = &SmallMap(ui, course, world.extent);
    EndDisplays(ui, hud);
    EndPanel(ui, hud);
    // Works only after TopBar has created the button.
    hud.backButton = &ui.Find("Quit")->gameObject();
}

void CCRaceScenes::Register() {
    engine::Templates::Register(kSoundTemplate, &SoundTemplate);
    engine::Templates::Register(kMyRankTemplate, &MyRankTemplate);
    engine::Templates::Register(CCRaceWorld::kWindTemplate, &WindTemplate);
    // The lambda captures the name by value, so the builder keeps its own copy for whenever the
    // scene is loaded.
    for (const std::string& scene : CCGameGlobal::sceneNames)
        engine::SceneManager::Register(scene, [scene] { Build(scene); });
}

}  // namespace cyclingrooms
