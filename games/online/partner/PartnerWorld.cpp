/*
 * Assembles the world scene in code from bare nodes, the layout tables and the kit's view helpers.
 * BuildWorldScene runs the steps: ground, lake and walls, then cameras, network objects and the
 * controller, then the overlay and music. Order matters where one step reads what another has
 * stored: the frame meter needs the terrain, and the sound switch finds the UI root through the
 * online panel that Overlay puts in ui.
 */
#include "games/online/partner/PartnerWorld.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/kit/GenericButtons.h"
#include "app/kit/OrientationControl.h"
#include "app/kit/TipsControl.h"
#include "app/kit/ViewBuilder.h"
#include "engine/anim/Renderer.h"
#include "engine/anim/TerrainSettings.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "games/online/partner/Client.h"
#include "games/online/partner/Detector.h"
#include "games/online/partner/GameClient.h"
#include "games/online/partner/GameControl.h"
#include "games/online/partner/GameUIControl.h"
#include "games/online/partner/PartnerAvatars.h"
#include "games/online/partner/PartnerButtons.h"
#include "games/online/partner/PartnerHud.h"
#include "games/online/partner/PartnerSceneScripts.h"
#include "games/online/partner/PartnerScenes.h"
#include "games/online/partner/PartnerWorldTables.h"
#include "games/online/partner/ShowFPS.h"
#include "games/online/partner/ShowHint.h"
#include "games/online/partner/TamsuPhp.h"

namespace partner {
namespace {

constexpr int kDesignHeight = 1080;

using engine::GameObject;
using engine::Vector3;

constexpr const char* kMusic = "TamsuMusic";
constexpr float kMusicLength = 180;
// The water's body lies this far under the surface (below the boat's hull) and above the bed.
constexpr float kHullClearance = 0.3f;
constexpr float kBedClearance = 0.5f;

GameObject& Node(const std::string& name, engine::Transform* parent, const Vector3& at = Vector3::zero()) {
    GameObject& node = GameObject::Create(name, parent);
    node.transform().SetLocalPosition(at);
    return node;
}

// Samples GroundHeight on a grid of 240 / 4 + 1 = 61 points a side, x running fastest, 3721
// heights in all. The node sits at the corner (-120, 0, -120), where the first sample is taken, so
// that the ground is centred on the origin.
engine::TerrainSettings& Terrain() {
    const float half = world::kSize / 2;
    const int samples = static_cast<int>(world::kSize / world::kGroundStep) + 1;
    std::vector<float> heights;
    heights.reserve(static_cast<std::size_t>(samples * samples));
    // The lake's x range of 30 to 90 falls between samples: the bed covers those from 32 to 88,
    // and the ground slopes up to 28 and 92.
    for (int z = 0; z < samples; ++z)
        for (int x = 0; x < samples; ++x)
            heights.push_back(world::GroundHeight(-half + static_cast<float>(x) * world::kGroundStep,
                                                  -half + static_cast<float>(z) * world::kGroundStep));
    GameObject& terrain = Node("Terrain", nullptr, {-half, 0, -half});
    terrain.SetTag("Floor");
    terrain.AddComponent<engine::TerrainSettings>();
    terrain.AddComponent<engine::HeightFieldCollider>().SetHeights(samples, samples, std::move(heights),
                                                                   world::kSize, world::kSize);
    return *terrain.GetComponent<engine::TerrainSettings>();
}

// A wall tagged "Border" from one corner to another, standing on the ground.
void Wall(const std::string& name, float x0, float z0, float x1, float z1, float bottom) {
    // The box is long in its local z, so the yaw is atan2(dx, dz) in degrees. The north border,
    // from (-119, 119) to (119, 119), gets a length of 238, a yaw of 90 and, with its bottom at
    // -1, a centre at height 0.5.
    const float length = std::hypot(x1 - x0, z1 - z0);
    GameObject& wall = Node(name, nullptr, {(x0 + x1) / 2, bottom + world::kBorderHeight / 2, (z0 + z1) / 2});
    wall.SetTag("Border");
    wall.transform().SetEulerAngles({0, std::atan2(x1 - x0, z1 - z0) * 57.29578f, 0});
    wall.AddComponent<engine::BoxCollider>().SetSize({0.5f, world::kBorderHeight, length});
}

void Borders() {
    // One unit inside the ground's edge, at 119. These walls span heights -1 to 2 and so start
    // below the land, which stays within 0.6 of zero.
    const float half = world::kSize / 2 - 1;
    Wall("BorderNorth", -half, half, half, half, -1);
    Wall("BorderSouth", -half, -half, half, -half, -1);
    Wall("BorderEast", half, -half, half, half, -1);
    Wall("BorderWest", -half, -half, -half, half, -1);
    const world::Area& lake = world::kLake;
    // The shore walls rise 3 from the bed at -2, so they end 1 above the water.
    const float bed = -world::kLakeDepth;
    Wall("ShoreNorth", lake.minX, lake.maxZ, lake.maxX, lake.maxZ, bed);
    Wall("ShoreSouth", lake.minX, lake.minZ, lake.maxX, lake.minZ, bed);
    Wall("ShoreEast", lake.maxX, lake.minZ, lake.maxX, lake.maxZ, bed);
    Wall("ShoreWest", lake.minX, lake.minZ, lake.minX, lake.maxZ, bed);
}

void Lake() {
    const world::Area& lake = world::kLake;
    const Vector3 centre{(lake.minX + lake.maxX) / 2, world::kWaterLevel, (lake.minZ + lake.maxZ) / 2};
    const Vector3 size{lake.maxX - lake.minX, 0.02f, lake.maxZ - lake.minZ};
    GameObject& surface = Node("LakeSurface", nullptr, centre);
    surface.transform().SetLocalScale(size);
    surface.AddComponent<engine::Renderer>().material().color = engine::Color(0.2f, 0.45f, 0.9f);
    // The water's body, which the paddles' triggers dip into: a still body under the hull (the
    // boat floats at the surface by its constraints and never touches it) that stops short of the
    // bed, and no trigger of its own, so that the lake costs no overlap test with the ground.
    const float top = world::kWaterLevel - kHullClearance;
    // With the top at -0.3 the bottom comes to -1.5, so the body is 1.2 high and centred at -0.9.
    // A change to the clearances or the lake's depth must keep top above bottom, or the box gets a
    // negative height.
    const float bottom = -world::kLakeDepth + kBedClearance;
    GameObject& water = Node("Water", nullptr, {centre.x, (top + bottom) / 2, centre.z});
    water.SetTag("Water");
    water.AddComponent<engine::BoxCollider>().SetSize({size.x, top - bottom, size.z});
}

// These names must be spelt like the tags on the objects: Terrain sets "Floor" and Wall sets
// "Border".
void Colliders() {
    auto& tags = Node(GameColliders::kObjectName, nullptr).AddComponent<GameColliders>();
    tags.floorTag = {"Floor"};
    tags.borderTag = {"Border"};
    tags.playerTag = {"NetPlayer", "Player"};
}

// The three start groups; each point stands on the ground (a boat's 0.2 above the water).
std::array<std::vector<engine::Ref<GameObject>>, 3> StartGroups(GameControl& control) {
    // The parents go straight into control and the points into the returned arrays, both indexed
    // by the group's place in kStartGroups.
    std::array<std::vector<engine::Ref<GameObject>>, 3> groups;
    for (std::size_t group = 0; group < world::kStartGroups.size(); ++group) {
        GameObject& parent = Node("StartPoints" + std::to_string(group + 1), nullptr);
        control.startPointsParent[group] = &parent;
        int index = 0;
        for (const world::Point& point : world::kStartGroups[group]) {
            // Group 1 is the boats, for which GroundHeight would give the bed at -2, so their
            // height is fixed at 0.2. The others stand 0.05 above the ground: the point (-8, -30)
            // gets about 0.218 + 0.05 = 0.268.
            const float y =
                group == 1 ? world::kBoatStartHeight : world::GroundHeight(point.x, point.z) + 0.05f;
            GameObject& start =
                Node("Point" + std::to_string(index++), &parent.transform(), {point.x, y, point.z});
            start.transform().SetEulerAngles({0, point.yaw, 0});
            groups[group].push_back(&start);
        }
    }
    return groups;
}

void MainCamera(engine::TerrainSettings& terrain) {
    GameObject& camera = Node("Main Camera", nullptr, {0, 8, -45});
    camera.SetTag("MainCamera");
    // The far plane lies beyond the ground's diagonal of about 339, so a camera over the ground
    // sees to its far corners.
    camera.AddComponent<engine::Camera>().SetFarClipPlane(400);
    auto& meter = Node("ShowFPS", nullptr).AddComponent<ShowFPS>();
    meter.terrain = &terrain;
}

// The sky's own camera behind the world (it sees no objects, only the sky), turning slowly.
void SkyCamera() {
    GameObject& sky = Node("SkyboxCamera", nullptr);
    auto& camera = sky.AddComponent<engine::Camera>();
    camera.SetDepth(-1);
    camera.SetCullingMask(0);
    Node("SkyboxControl", nullptr).AddComponent<SkyboxControl>().skyboxCamera = &sky;
}

// The hint line, kept across loads (one only).
void Hint() {
    Node("ShowHint", nullptr).AddComponent<ShowHint>();
}

engine::UILabel& Text(const std::string& name, engine::Transform& parent, const Vector3& at,
                      const std::string& text, int width, int fontSize = FontSizes::kBody) {
    return ViewBuilder::Label(ViewBuilder::Node(name, parent, at), text, width, fontSize + 16, 5, fontSize);
}

// The face lies at depth 6 and the caption at 7, over the labels that Text makes at 5. The method
// is passed by name, so the compiler does not catch a rename in the target.
GameObject& Button(const std::string& name, engine::Transform& parent, const Vector3& at,
                   const std::string& caption, engine::Component& target, const char* method) {
    GameObject& button = ViewBuilder::Node(name, parent, at);
    ViewBuilder::Sprite(button, "button", 300, 100, 6);
    ViewBuilder::TouchArea(button);
    ViewBuilder::Label(ViewBuilder::Node("Label", button.transform()), caption, 280, 80, 7,
                       FontSizes::kCaption);
    button.AddComponent<EventButton>().events.Add(target, method);
    return button;
}

// Depths 8 and 9 put the notice over the buttons. It is built hidden, and whoever holds the
// returned object has to show it.
GameObject& Notice(const std::string& name, engine::Transform& parent, const std::string& text) {
    GameObject& notice = ViewBuilder::Node(name, parent, {0, 120, 0});
    ViewBuilder::Sprite(notice, "panel_bg", 900, 160, 8);
    ViewBuilder::Label(ViewBuilder::Node("Label", notice.transform()), text, 860, 120, 9, FontSizes::kTitle);
    notice.SetActive(false);
    return notice;
}

GameObject& ExitPanel(engine::Transform& parent, GameControl& control) {
    GameObject& panel = ViewBuilder::Node("ExitPanel", parent);
    ViewBuilder::Sprite(panel, "panel_bg", 800, 460, 10);
    ViewBuilder::Label(ViewBuilder::Node("Title", panel.transform(), {0, 110, 0}), "确定退出吗？", 700, 100,
                       11, FontSizes::kTitle);
    GameObject& ok = Button("OkButton", panel.transform(), {-180, -100, 0}, "确定", control, "Fanhui");
    GameObject& cancel = Button("CancelButton", panel.transform(), {180, -100, 0}, "取消", control, "Quxiao");
    // Button builds its widgets at depths 6 and 7, behind the panel's 10 and 11. Adding 6 lifts
    // them to 12 and 13; without this the panel would cover them.
    for (GameObject* button : {&ok, &cancel})
        for (engine::UIWidget* widget : button->GetComponentsInChildren<engine::UIWidget>(true))
            widget->SetDepth(widget->depth() + 6);
    panel.SetActive(false);
    return panel;
}

// The arrow that shows and hides the online list; it points the other way while the list shows.
void OnlineToggle(engine::Transform& root, GameObject& panel) {
    GameObject& toggle = ViewBuilder::Node("ShowOnLineButton", root, {540, 440, 0});
    ViewBuilder::Sprite(toggle, "arrow", 80, 80, 4);
    ViewBuilder::TouchArea(toggle);
    auto& button = toggle.AddComponent<ShowOnLineButton>();
    button.onlinePanel = &panel;
    // The panel is built visible, so the toggle has to start in the shown state; change the two
    // together.
    button.isShow = true;
}

void SoundSwitch(engine::Transform& root, engine::AudioSource& music) {
    GameObject& toggle = ViewBuilder::Node("SoundButton", root, {860, 480, 0});
    // Starts with the on sprite because Music sets the source to play on awake.
    ViewBuilder::Sprite(toggle, SoundButton::kOnSprite, 80, 80, 4);
    ViewBuilder::TouchArea(toggle);
    toggle.AddComponent<SoundButton>().audiosource = &music;
}

// Builds the screen objects and stores them in the components that drive them: ui gets the list
// panel and the user count, gameClient the join banner, client the offline notice, and control the
// other-login notice and the exit panel.
void Overlay(GameControl& control, GameUIControl& ui, GameClient& gameClient, Client& client) {
    // The overlay is laid out on a landscape screen 1920 wide and 1080 high, scaled to the height.
    GameObject::Create("OrientationControl").AddComponent<OrientationControl>().orientation =
        engine::ScreenOrientation::LandscapeLeft;
    GameObject& root = Node("UI Root", nullptr);
    auto& uiRoot = root.AddComponent<engine::UIRoot>();
    uiRoot.SetScaling(engine::UIRoot::Scaling::FixedHeight);
    // With the height fixed, the visible width follows the screen's shape: 1920 at 16:9, 1440 at
    // 4:3.
    uiRoot.SetManualHeight(kDesignHeight);
    engine::Templates::Instantiate(TipsControl::kTemplate, &root.transform());
    GameObject& online = ViewBuilder::Node("OnlineUserPanel", root.transform(), {740, 120, 0});
    ViewBuilder::Sprite(online, "panel_bg", 320, 640, 0);
    ViewBuilder::Label(ViewBuilder::Node("Title", online.transform(), {0, 280, 0}), "在线用户", 300, 60, 2,
                       FontSizes::kCaption);
    ViewBuilder::Node("Scroll View", online.transform());
    ui.onlineUserPanel = &online;
    OnlineToggle(root.transform(), online);
    ui.onlineUserTemplate = PartnerScenes::onlineRow;
    Text("UsersOnlineTitle", root.transform(), {-760, 480, 0}, "在线人数", 260);
    ui.zaixianrenshu = &Text("UsersOnline", root.transform(), {-560, 480, 0}, "1", 140);
    engine::UILabel& banner = Text("JiaRuYouXi", root.transform(), {0, 420, 0}, "", 900, FontSizes::kTitle);
    gameClient.jiaruyouxi = &banner;
    GameObject& offline = Notice("ErrorObj", root.transform(), "网络连接已断开，正在重新连接…");
    client.errorObj = &offline;
    control.OtherLogin = &Notice("OtherLogin", root.transform(), "您的账号已在别处登录");
    BuildHud(root.transform(), ui);
    Button("BackButton", root.transform(), {-760, -440, 0}, "返回", control, "XianShi");
    control.objtuichu = &ExitPanel(root.transform(), control);
}

engine::AudioSource& Music(GameControl& control) {
    // A clip already registered under this name is reused, so building the scene again does not
    // register a second one.
    auto clip = engine::AudioClip::Find(kMusic);
    if (!clip)
        clip = engine::AudioClip::Register(kMusic, kMusicLength);
    auto& music = Node("BgmAudio", nullptr).AddComponent<engine::AudioSource>();
    music.SetClip(clip);
    music.SetLoop(true);
    music.SetPlayOnAwake(true);
    control.bgmAudio = &music;
    return music;
}

}  // namespace

// Terrain comes before MainCamera, which passes it on to the frame meter, and the components that
// drive the game exist before Overlay links the screen objects into them.
void BuildWorldScene() {
    engine::TerrainSettings& terrain = Terrain();
    Lake();
    Borders();
    Colliders();
    MainCamera(terrain);
    SkyCamera();
    Hint();
    GameObject& players = Node("Players", nullptr);
    GameObject& netPlayers = Node("NetPlayerParent", nullptr);

    auto& client = Node("Client", nullptr).AddComponent<Client>();
    auto& gameClient = Node("GameClient", nullptr).AddComponent<GameClient>();
    gameClient.NetPlayerParent = &netPlayers;
    // Index and template suffix are the same number, so type 2 uses "PartnerNetPlayer2"; the
    // registered template names must keep to this.
    for (int type = 0; type < kPlayerTypes; ++type)
        gameClient.NetPlayers[static_cast<std::size_t>(type)] =
            PartnerScenes::netPlayerPrefix + std::to_string(type);
    auto& control = Node("GameControl", nullptr).AddComponent<GameControl>();
    control.PlayerObjs = BuildOwnAvatars(players.transform());
    control.startPoints = StartGroups(control);
    control.gameClient = &gameClient;
    auto& ui = Node("GameUIControl", nullptr).AddComponent<GameUIControl>();
    Overlay(control, ui, gameClient, client);
    BuildRedPacketWorld(ui);
    Node("TamsuPhp", nullptr).AddComponent<TamsuPhp>();
    // The panel's parent is the UI root, so this works only after Overlay has stored the panel.
    SoundSwitch(*ui.onlineUserPanel->transform().parent(), Music(control));
}

}  // namespace partner
