/*
 * Builds the race scene in code and registers its builder under the race's scene name. Build lays
 * out the water, the finish and one node path per lane, then puts a boat on each path, and last
 * makes the ranking, the screen panels and the stage that shows them. The parts meet through
 * names, tags and references set here: boats find nodes by name and tag, the ranking fills labels
 * this code hands it, and the stage switches the panels. The lane number is the common index for
 * paths, boats, colours and name tags.
 */
#include "games/solo/dragonboat/DragonBoatScenes.h"

#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "app/kit/ViewBuilder.h"
#include "engine/anim/Animation.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "games/common/KitScenes.h"
#include "games/common/RowingHud.h"
#include "games/common/RowingScreenParts.h"
#include "games/common/SceneButtons.h"
#include "games/common/WorldParts.h"
#include "games/solo/dragonboat/BLZBoats.h"
#include "games/solo/dragonboat/BLZGlobal.h"
#include "games/solo/dragonboat/BLZRank.h"
#include "games/solo/dragonboat/BLZStageControl.h"
#include "games/solo/dragonboat/DragonBoatCourse.h"

namespace dragonboat {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using gamekit::RowingScreenParts;
using gamekit::WorldParts;

constexpr float kMusicSeconds = 120;
constexpr float kGateHeight = 6;
// Indexed by lane, for the hull, the head and the name tag: blue, red and green, with red for the
// user's lane 1.
const Color kLaneColors[BLZGlobal::playerCount]{
    {0.3f, 0.6f, 1.f}, {0.95f, 0.3f, 0.25f}, {0.35f, 0.85f, 0.4f}};
const Color kWakeColor{0.75f, 0.9f, 1.f};
const Color kFinishColor{1.f, 0.85f, 0.2f};
const Color kBuoyColor{1.f, 0.6f, 0.1f};
const Color kHighlight{1.f, 0.85f, 0.3f};

// The two points must differ, or there is no direction to look in. Along a lane they do, because z
// grows from the start at 0 to each following node.
Quaternion Heading(const Vector3& from, const Vector3& to) {
    return Quaternion::LookRotation(to - from);
}

// Makes the path object whose children a boat looks up, so each child's name has to follow the
// "Path (i)" pattern with i counting from 0 in rowing order. The zones are 14 − 2 = 12 wide, which
// leaves a gap of 2 between neighbouring lanes, and carry their own lane's tag.
Transform& BuildLane(int lane) {
    const std::vector<Vector3> nodes = DragonBoatCourse::Nodes(lane);
    GameObject& path = GameObject::Create("Lane" + std::to_string(lane) + "Path");
    Vector3 from = DragonBoatCourse::Start(lane);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        WorldParts::Zone(std::string(DragonBoatCourse::kPathName) + " (" + std::to_string(i) + ")",
                         &path.transform(), nodes[i], Heading(from, nodes[i]),
                         Vector3(DragonBoatCourse::kLaneSpacing - 2, kGateHeight, 1),
                         DragonBoatCourse::NodeTag(lane));
        // Each zone is turned along the leg that leads to it, so the next one starts from this
        // node.
        from = nodes[i];
    }
    return path.transform();
}

// Buoys between and beside the lanes every few nodes' length, so that the lanes read on the water.
void BuildLaneMarks() {
    GameObject& marks = GameObject::Create("LaneMarks");
    for (float z = 0; z <= DragonBoatCourse::kFinishZ + 40; z += 20) {
        for (int line = 0; line <= BLZGlobal::playerCount; ++line) {
            // Four lines for three lanes: x is −21, −7, 7 and 21 before the bend, halfway between
            // the lane centres and as far outside the outer ones. The same bend as for the nodes
            // keeps the lines parallel to the lanes.
            const float x = (static_cast<float>(line) - 1.5f) * DragonBoatCourse::kLaneSpacing +
                            DragonBoatCourse::Bend(z);
            WorldParts::Block("Buoy", &marks.transform(),
                              Vector3(x, DragonBoatCourse::kWaterHeight + 0.3f, z), Vector3(0.8f, 0.8f, 0.8f),
                              kBuoyColor);
        }
    }
    // Half the width is 2 · 14 + 20 = 48, which covers the outermost buoys even at the full bend:
    // 21 + 18 = 39.
    const float half = 2 * DragonBoatCourse::kLaneSpacing + 20;
    WorldParts::WaterGrid(Vector3(-half, 0, -40), Vector3(half, 0, DragonBoatCourse::kFinishZ + 100),
                          DragonBoatCourse::kWaterHeight - 0.3f, 20);
}

void BuildFinish() {
    const float z = DragonBoatCourse::kFinishZ;
    // Centred on the bent course: at z 480 the bend is 18 · sin 3, about 2.5. With a width of 3 ·
    // 14 = 42 the zone reaches 21 to each side, past the outer lane centres at 14, so one zone
    // serves all three boats.
    const Vector3 at(DragonBoatCourse::Bend(z), DragonBoatCourse::kWaterHeight, z);
    const float width = DragonBoatCourse::kLaneSpacing * static_cast<float>(BLZGlobal::playerCount);
    GameObject& finish = WorldParts::Zone("EndPoint", nullptr, at, Quaternion::identity(),
                                          Vector3(width, kGateHeight, 1), solo::WaypointBoat::kEndPointTag);
    for (float sign : {-1.f, 1.f})
        WorldParts::Block("Post", &finish.transform(), Vector3(width / 2 * sign, 4, 0),
                          Vector3(1.5f, 9, 1.5f), kFinishColor);
    WorldParts::Block("Banner", &finish.transform(), Vector3(0, 8.5f, 0), Vector3(width, 1, 0.5f),
                      kFinishColor);
    engine::TextMesh& caption = WorldParts::NameTag(finish.transform(), 11, kFinishColor);
    caption.SetText("终点");
    caption.SetCharacterSize(3);
}

// What Build still needs of a finished boat. The control is held as the base type so that the
// user's and the computers' boats fit in one array; the pointers do not own anything.
struct Boat {
    solo::WaypointBoat* control = nullptr;
    engine::TextMesh* nameTag = nullptr;
};

// Assembles a boat for either control class; the lane's path must already exist. The hull, crew
// and wakes are children of the boat object, so they travel with it, while the control sits on the
// boat object itself beside the character controller.
template <class Control>
Boat BuildBoat(const std::string& name, int lane, Transform& path) {
    GameObject& boat = GameObject::Create(name);
    const Vector3 start = DragonBoatCourse::Start(lane);
    boat.transform().SetPosition(start);
    // Already facing node 0, the boat has no turn to make at the start.
    boat.transform().SetRotation(Heading(start, DragonBoatCourse::Nodes(lane).front()));
    auto& controller = boat.AddComponent<engine::CharacterController>();
    controller.SetCenter(Vector3(0, 1, 0));
    controller.SetRadius(1.2f);
    controller.SetHeight(2.4f);

    const Color& color = kLaneColors[lane];
    WorldParts::Block("Hull", &boat.transform(), Vector3(0, 0.4f, 0), Vector3(2.2f, 0.8f, 10), color);
    WorldParts::Block("Head", &boat.transform(), Vector3(0, 1.3f, 5.4f), Vector3(1, 1.6f, 1.2f), color);
    GameObject& crew = WorldParts::Block("Crew", &boat.transform(), Vector3(0, 1.3f, -0.5f),
                                         Vector3(1.4f, 1, 7), Color(0.95f, 0.9f, 0.8f));
    auto& body = crew.AddComponent<engine::Animation>();
    // The clips are the ones kDragonBoat asks for, "hua" for rowing at all levels and "daiji" for
    // standing, so a renamed clip must change in both places. They loop because a level can last
    // longer than one stroke.
    body.SetWrapMode(engine::WrapMode::Loop);
    body.AddClip("hua", 1.2f);
    body.AddClip("daiji", 2.f);

    // The user's boat thus has playerId 0 although it rows in lane 1. Its progress still lands in
    // the right slot, because BLZPlayerControl writes to kUserLane and not to playerId. A computer
    // boat does use playerId as its slot.
    auto& control = boat.AddComponent<Control>();
    // The number keys drive only boat 0, the user's; a computer boat goes by its lane.
    control.playerId = std::is_same_v<Control, BLZPlayerControl> ? 0 : lane;
    control.playerBody = &body;
    // The path name and the tag have to match what BuildLane gave the zones. As the tag holds the
    // lane number, touching a neighbour's node does not move this boat on to its next one.
    control.path = &path;
    control.pathName = DragonBoatCourse::kPathName;
    control.nodeTag = DragonBoatCourse::NodeTag(lane);
    control.waterHeight = DragonBoatCourse::kWaterHeight;
    control.txLangHuaMan = &WorldParts::Block("LangHuaMan", &boat.transform(), Vector3(0, 0.05f, -7.5f),
                                              Vector3(2.6f, 0.1f, 5), kWakeColor);
    control.txLangHuaKuai = &WorldParts::Block("LangHuaKuai", &boat.transform(), Vector3(0, 0.05f, -10),
                                               Vector3(4, 0.1f, 10), kWakeColor);
    // Both wakes start hidden, as the boat is standing at speed level 0.
    control.txLangHuaMan->SetActive(false);
    control.txLangHuaKuai->SetActive(false);
    return Boat{&control, &WorldParts::NameTag(boat.transform(), 4.5f, color)};
}

// The live rank panel on the left: a row per place, its crew's name under "LabelName".
GameObject& BuildRankPanel(Transform& ui, BLZRank& rank) {
    GameObject& panel = ViewBuilder::Node("RankPanel", ui, Vector3(-720, 180, 0));
    ViewBuilder::Sprite(panel, "rank_bg", 420, 330, 1).SetAlpha(0.8f);
    // Rows go into rankItem from first place down, at y 100, 0 and −100, because SetRank writes
    // the k-th name of the sorted list into the k-th row.
    for (int k = 0; k < BLZGlobal::playerCount; ++k) {
        GameObject& row = ViewBuilder::Node("RankItem" + std::to_string(k), panel.transform(),
                                            Vector3(0, 100 - 100.f * static_cast<float>(k), 0));
        RowingScreenParts::Text(row.transform(), "Place", "第" + std::to_string(k + 1) + "名",
                                Vector3(-130, 0, 0), 140)
            .SetColor(kHighlight);
        // SetRank finds this label by its name, so "LabelName" must stay as it is. It starts empty
        // and gets its text from the ranking.
        RowingScreenParts::Text(row.transform(), "LabelName", "", Vector3(70, 0, 0), 250);
        rank.rankItem.emplace_back(&row);
    }
    // Hidden until the stage's ShowAtOpeningEnd. The ranking component sits on an object of its
    // own and not on this panel.
    panel.SetActive(false);
    return panel;
}

// The kit's result panel, with the crews in finishing order beside its figures.
GameObject* BuildResult(Transform& ui, GameObject& audios, BLZRank& rank) {
    GameObject* result = gamekit::RowingHud::ResultPanel(ui, audios);
    // Without the kit's panel no result labels are made; rankResultName stays empty and SetRank
    // skips that part.
    if (!result)
        return nullptr;
    // The rows hang under the result panel, so they appear together with it when the stage
    // switches it on.
    GameObject& rows = ViewBuilder::Node("ResultRows", result->transform(), Vector3(720, 60, 0));
    ViewBuilder::Sprite(rows, "panel_bg", 420, 420, 1);
    RowingScreenParts::Text(rows.transform(), "Title", "名次", Vector3(0, 150, 0), 380).SetColor(kHighlight);
    for (int k = 0; k < BLZGlobal::playerCount; ++k) {
        const float y = 50 - 100.f * static_cast<float>(k);
        RowingScreenParts::Text(rows.transform(), "Place" + std::to_string(k), std::to_string(k + 1) + ".",
                                Vector3(-150, y, 0), 60);
        rank.rankResultName.emplace_back(&RowingScreenParts::Text(
            rows.transform(), "ResultName" + std::to_string(k), "", Vector3(40, y, 0), 300));
    }
    return result;
}

// The order matters: paths come before the boats that row them, the ranking before the panels that
// add their labels to it, and the panels before the stage that holds them.
void Build() {
    GameObject& ui = gamekit::RowingScreenParts::LandscapeRoot();
    BuildLaneMarks();
    BuildFinish();
    std::array<Transform*, BLZGlobal::playerCount> paths{};
    for (int lane = 0; lane < BLZGlobal::playerCount; ++lane)
        paths[static_cast<std::size_t>(lane)] = &BuildLane(lane);
    // The position in this array is the lane. The camera picks the user's boat by kUserLane, and
    // the loop below adds the name tags in the same order, which BLZRank reads as by lane.
    const std::array<Boat, BLZGlobal::playerCount> boats{
        BuildBoat<BLZAIControl>("AIBoat0", 0, *paths[0]),
        BuildBoat<BLZPlayerControl>("PlayerBoat", BLZGlobal::kUserLane, *paths[1]),
        BuildBoat<BLZAIControl>("AIBoat2", 2, *paths[2]),
    };
    WorldParts::FollowCamera(boats[BLZGlobal::kUserLane].control->transform(), 24, 10);
    GameObject& audios = WorldParts::Music("blz_bgm", kMusicSeconds);

    auto& rank = GameObject::Create("BLZRank").AddComponent<BLZRank>();
    for (const Boat& boat : boats) rank.playerNames.emplace_back(boat.nameTag);
    const gamekit::RowingHud hud = gamekit::RowingHud::Build(
        ui.transform(), DragonBoatScenes::kEvent, "F12 切换划船机 / 键盘　　数字键 1–6 调速，0 停船");
    GameObject& rankPanel = BuildRankPanel(ui.transform(), rank);
    GameObject* result = BuildResult(ui.transform(), audios, rank);
    GameObject* dialog = engine::Templates::Instantiate(gamekit::KitTemplates::exitDialog, &ui.transform());
    gamekit::RowingHud::ExitButton(ui.transform(), dialog);
    if (dialog)
        if (Transform* ok = dialog->transform().Find("OKButton"))
            ok->GetComponent<gamekit::CommonButtonOK>()->dataDialog = result;

    auto& stage = GameObject::Create("Stage").AddComponent<BLZStageControl>();
    hud.Wire(stage, &audios);
    stage.rank = &rankPanel;
    // May be null when the kit gave no result panel.
    stage.result = result;
}

}  // namespace

// Stores only the builder; the scene's objects come into being when Build is called.
void Register() {
    engine::SceneManager::Register(DragonBoatScenes::race, &Build);
}

}  // namespace dragonboat
