/*
 * Builds the whole row scene in code and registers it together with the two oar effects. One list
 * of canal nodes feeds the path, the city and the boat's start, so the three stay in line when the
 * oval changes. The boat carries its rower, whose animation drives both oars, and each oar knows
 * the water by the tag of the one body under the canal. The head-up display is built before the
 * stage, which is then wired to it and given the milestone label.
 */
#include "games/solo/cityrow/CityRowScenes.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/kit/ViewBuilder.h"
#include "engine/anim/Animation.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "games/common/RowingHud.h"
#include "games/common/RowingScreenParts.h"
#include "games/common/TimedSimpleEffects.h"
#include "games/common/WorldParts.h"
#include "games/solo/cityrow/BGJiangControl.h"
#include "games/solo/cityrow/BGStageControl.h"
#include "games/solo/cityrow/BoatOnePlayerControl.h"
#include "games/solo/cityrow/OarStroke.h"

namespace cityrow {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using gamekit::RowingScreenParts;
using gamekit::WorldParts;

constexpr const char* kPathName = "Path";
constexpr const char* kNodeTag = "PathNode";
constexpr int kNodes = 16;
constexpr float kRadiusX = 220;
constexpr float kRadiusZ = 140;
constexpr float kCanalWidth = 20;
constexpr float kMusicSeconds = 150;
constexpr float kSplashSeconds = 1;
constexpr float kRippleSeconds = 2;
constexpr float kMilestoneSeconds = 2.5f;

const Color kBoatColor{0.95f, 0.55f, 0.2f};
const Color kSplashColor{0.85f, 0.95f, 1.f};
const Color kBankColor{0.6f, 0.6f, 0.62f};
const Color kMilestoneColor{1.f, 0.85f, 0.3f};

// The canal's middle line, an oval round the city block.
std::vector<Vector3> CanalNodes() {
    std::vector<Vector3> nodes;
    for (int i = 0; i < kNodes; ++i) {
        const float angle = 2 * engine::Mathf::PI * static_cast<float>(i) / kNodes;
        // Node 0 lies at (0, 0, −140) and node 4, a quarter of the way round, at (220, 0, 0).
        // Dividing by kNodes leaves the last node one step short of the first, so no point comes
        // twice.
        nodes.emplace_back(kRadiusX * std::sin(angle), 0, -kRadiusZ * std::cos(angle));
    }
    return nodes;
}

Transform& BuildPath(const std::vector<Vector3>& nodes) {
    GameObject& path = GameObject::Create(kPathName);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // The neighbours wrap round the oval: node 0 lies between 15 and 1. Adding the size before
        // taking 1 away keeps the unsigned index from running below zero.
        const Vector3& before = nodes[(i + nodes.size() - 1) % nodes.size()];
        const Vector3& after = nodes[(i + 1) % nodes.size()];
        // Each zone faces along the line between its two neighbours, so it stands across the canal
        // over its full width. The nodes are created in the order in which the boat steers for
        // them.
        WorldParts::Zone(std::string(kPathName) + " (" + std::to_string(i) + ")", &path.transform(), nodes[i],
                         Quaternion::LookRotation(after - before), Vector3(kCanalWidth, 6, 1), kNodeTag);
    }
    return path.transform();
}

// Quays along both banks and houses of varied height behind them, inside and outside the oval.
void BuildCity(const std::vector<Vector3>& nodes) {
    GameObject& city = GameObject::Create("City");
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Vector3& from = nodes[i];
        const Vector3& to = nodes[(i + 1) % nodes.size()];
        const Vector3 along = (to - from).normalized();
        // Points to the right of the direction of travel and has length 1, as both factors are
        // unit vectors at right angles. `sign` then picks the bank.
        const Vector3 side = Vector3::Cross(Vector3::up(), along);
        const Vector3 middle = (from + to) * 0.5f;
        const float length = Vector3::Distance(from, to);
        for (float sign : {-1.f, 1.f}) {
            // The quay's centre is 11.5 from the middle line and it is 3 wide, so its inner face
            // stands at the canal's edge, 10 out. The extra 3 of length lets neighbouring quays
            // overlap at the bends.
            GameObject& quay =
                WorldParts::Block("Quay", &city.transform(),
                                  middle + side * (sign * (kCanalWidth / 2 + 1.5f)) + Vector3(0, 0.5f, 0),
                                  Vector3(3, 1.5f, length + 3), kBankColor);
            quay.transform().SetRotation(Quaternion::LookRotation(along));
            // Heights run from 12 to 52 in steps of 10 and are the same in every run. For i = 1
            // the left bank gets 7 % 5 = 2, so 32, and the right one 10 % 5 = 0, so 12.
            const float height = 12 + 10 * static_cast<float>((i * 7 + (sign > 0 ? 3 : 0)) % 5);
            const Color color(0.55f + 0.08f * static_cast<float>(i % 4), 0.5f,
                              0.45f + 0.1f * static_cast<float>(i % 3));
            GameObject& house =
                WorldParts::Block("House", &city.transform(),
                                  middle + side * (sign * (kCanalWidth / 2 + 12)) + Vector3(0, height / 2, 0),
                                  Vector3(16, height, length * 0.8f), color);
            house.transform().SetRotation(Quaternion::LookRotation(along));
        }
    }
    WorldParts::WaterGrid(Vector3(-kRadiusX - 40, 0, -kRadiusZ - 40),
                          Vector3(kRadiusX + 40, 0, kRadiusZ + 40), -0.3f, 20);
}

// The water the oars dip into: one flat body under the whole canal.
void BuildWaterBody() {
    GameObject& water = GameObject::Create("WaterBody");
    water.SetTag(BGJiangControl::kWaterTag);
    // The body reaches from −0.8 to −0.2. With the boat at height 0, an oar's zone spans 0.8 to
    // 1.2 when raised and −0.6 to −0.2 when dipped, so it leaves the water between strokes.
    // Without that gap there would be no new entry to splash on.
    water.transform().SetPosition(Vector3(0, -0.5f, 0));
    water.AddComponent<engine::BoxCollider>().SetSize(Vector3(2 * kRadiusX + 200, 0.6f, 2 * kRadiusZ + 200));
}

// An oar on one side of the boat: a blade the front end draws, its zone that dips with the clip,
// the splash's place beside the blade and the ripple's point under it.
void BuildOar(GameObject& boat, engine::Animation& body, float side) {
    GameObject& oar = GameObject::Create(side < 0 ? "OarLeft" : "OarRight", &boat.transform());
    oar.transform().SetLocalPosition(Vector3(side * 3, 1, 0.5f));
    WorldParts::Block("Blade", &oar.transform(), Vector3::zero(), Vector3(1.6f, 0.15f, 0.5f), kBoatColor);
    auto& zone = oar.AddComponent<engine::BoxCollider>();
    zone.SetIsTrigger(true);
    zone.SetSize(Vector3(1.6f, 0.4f, 0.6f));
    auto& stroke = oar.AddComponent<OarStroke>();
    // The oar reads its clip times from the rower's animation, so the rower has to be built before
    // the oars.
    stroke.body = &body;
    // The names come from the table the boat is set up with, so the oars dip with the strokes the
    // boat plays.
    for (const auto& clip : solo::kLoopBoat.strokes) stroke.strokeClips.emplace_back(clip.name);
    stroke.raisedHeight = 1;
    stroke.dipHeight = -0.4f;

    GameObject& point = GameObject::Create("RipplePoint", &oar.transform());
    point.transform().SetLocalPosition(Vector3(0, -1, 0));
    auto& jiang = oar.AddComponent<BGJiangControl>();
    jiang.txShuiHua = CityRowScenes::splash;
    jiang.txBoWen = CityRowScenes::ripple;
    // The splash hangs on the boat and not on the oar, so it does not rise with the blade when the
    // dip ends.
    jiang.parent = &boat.transform();
    jiang.point = &point.transform();
    jiang.posX = side * 3.6f;
    jiang.posY = 0.2f;
    jiang.posZ = 0.5f;
}

BoatOnePlayerControl& BuildBoat(const std::vector<Vector3>& nodes, Transform& path) {
    GameObject& boat = GameObject::Create("Boat");
    // Halfway between the last node and node 0, facing node 0: the first zone ahead is then the
    // one the boat steers for at index 0.
    const Vector3 start = nodes.back() + (nodes.front() - nodes.back()) * 0.5f;
    boat.transform().SetPosition(start);
    boat.transform().SetRotation(Quaternion::LookRotation(nodes.front() - start));
    auto& hull = boat.AddComponent<engine::BoxCollider>();
    // The hull reaches from 0.2 to 1, clear of the water body's top at −0.2.
    hull.SetCenter(Vector3(0, 0.6f, 0));
    hull.SetSize(Vector3(2.4f, 0.8f, 6));
    WorldParts::Block("Hull", &boat.transform(), Vector3(0, 0.5f, 0), Vector3(2.4f, 0.8f, 6), kBoatColor);
    GameObject& rower = WorldParts::Block("Rower", &boat.transform(), Vector3(0, 1.6f, 0),
                                          Vector3(0.9f, 1.4f, 0.9f), kBoatColor);
    auto& body = rower.AddComponent<engine::Animation>();
    body.SetWrapMode(engine::WrapMode::Loop);
    // The lengths set the beat of the dips. At normal speed the slow clip keeps the oars down for
    // the first 0.3 of its 1.6 s, about half a second.
    for (const auto& [clip, seconds] :
         {std::pair{"double_slow", 1.6f}, {"double_middle", 1.2f}, {"double_fast", 0.9f}, {"stand", 2.f}})
        body.AddClip(clip, seconds);
    BuildOar(boat, body, -1);
    BuildOar(boat, body, 1);

    auto& control = boat.AddComponent<BoatOnePlayerControl>();
    control.playerBody = &body;
    control.path = &path;
    // The same name and tag that BuildPath gave the nodes. With another tag the boat would enter
    // the zones without moving on to the next node.
    control.pathName = kPathName;
    control.nodeTag = kNodeTag;
    const Color wake{0.75f, 0.9f, 1.f};
    control.txLangHuaMan = &WorldParts::Block("LangHuaMan", &boat.transform(), Vector3(0, 0.05f, -5.5f),
                                              Vector3(2.6f, 0.1f, 5), wake);
    control.txLangHuaKuai = &WorldParts::Block("LangHuaKuai", &boat.transform(), Vector3(0, 0.05f, -8),
                                               Vector3(4, 0.1f, 10), wake);
    // Both wakes start hidden; the boat shows one or the other by its speed level.
    control.txLangHuaMan->SetActive(false);
    control.txLangHuaKuai->SetActive(false);
    return control;
}

GameObject& BuildMilestone(Transform& ui) {
    engine::UILabel& label = RowingScreenParts::Text(ui, "Milestone", "又划过 200 米！", Vector3(0, 200, 0),
                                                     1200, RowingScreenParts::kCaptionFontSize + 30);
    label.SetColor(kMilestoneColor);
    // The label is switched off when its time is up and not destroyed, so the stage can show the
    // same one again at the next milestone.
    label.gameObject().AddComponent<gamekit::CommonTimedInactive>().duration = kMilestoneSeconds;
    label.gameObject().SetActive(false);
    return label.gameObject();
}

// The order follows the references: the nodes come before what is laid along them, the path before
// the boat, the boat before its camera, and the display and music before the stage that is wired
// to them.
void Build() {
    GameObject& ui = RowingScreenParts::LandscapeRoot();
    const std::vector<Vector3> nodes = CanalNodes();
    Transform& path = BuildPath(nodes);
    BuildCity(nodes);
    BuildWaterBody();
    BoatOnePlayerControl& boat = BuildBoat(nodes, path);
    WorldParts::FollowCamera(boat.transform(), 20, 9);
    GameObject& audios = WorldParts::Music("bg_bgm", kMusicSeconds);

    const gamekit::RowingHud hud =
        gamekit::RowingHud::Build(ui.transform(), CityRowScenes::kEvent,
                                  "F12 切换划船机 / 键盘　　数字键 1–6 调速，0 停船　　Esc 暂停");
    gamekit::RowingHud::ExitButton(
        ui.transform(), &gamekit::RowingHud::PausePanel(ui.transform(), "城市风光没有终点，划够了就返回首页",
                                                        "继续划船", "返回首页", "AppScene"));
    auto& stage = GameObject::Create("Stage").AddComponent<BGStageControl>();
    hud.Wire(stage, &audios);
    stage.txBGL = &BuildMilestone(ui.transform());
}

// A short-lived effect of the oars: a flat box on the water that removes itself.
GameObject& Effect(Transform* parent, const char* name, const Vector3& size, float seconds) {
    GameObject& effect = WorldParts::Block(name, parent, Vector3::zero(), size, kSplashColor);
    // Each copy carries its own timer, so the effects of quick strokes can overlap and still end
    // one by one.
    effect.AddComponent<gamekit::CommonTimedDestroy>().length = seconds;
    return effect;
}

}  // namespace

// Has to run before the scene is opened, as the oars ask for the effects by these names and make
// none when Instantiate returns null.
void Register() {
    engine::SceneManager::Register(CityRowScenes::row, &Build);
    engine::Templates::Register(CityRowScenes::splash, [](Transform* parent) -> GameObject& {
        return Effect(parent, CityRowScenes::splash, Vector3(2, 2, 2), kSplashSeconds);
    });
    engine::Templates::Register(CityRowScenes::ripple, [](Transform* parent) -> GameObject& {
        return Effect(parent, CityRowScenes::ripple, Vector3(3, 0.05f, 3), kRippleSeconds);
    });
}

}  // namespace cityrow
