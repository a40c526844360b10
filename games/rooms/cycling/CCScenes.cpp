/*
 * Builds the cycling room scenes in code, as trees of nodes whose widgets and components are wired
 * to each other while they are made. BuildHall puts the message box, the hall, the create form and
 * the room view under one root. The hall comes before the form and the room view because both keep
 * a reference to it, and its own links to them are filled in last. The loading scene and the small
 * race each get a root of their own. Register files the builders and the client template under
 * their names.
 */
#include "games/rooms/cycling/CCScenes.h"

#include <array>
#include <string>

#include "app/kit/GenericButtons.h"
#include "app/kit/ViewBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "games/rooms/common/RoomViewParts.h"
#include "games/rooms/cycling/CCClient.h"
#include "games/rooms/cycling/CCCreateRoomButtons.h"
#include "games/rooms/cycling/CCCreateRoomControl.h"
#include "games/rooms/cycling/CCHallButtons.h"
#include "games/rooms/cycling/CCHallControl.h"
#include "games/rooms/cycling/CCInitControl.h"
#include "games/rooms/cycling/CCLoadingScene.h"
#include "games/rooms/cycling/CCRaceScenes.h"
#include "games/rooms/cycling/CCRoomButtons.h"
#include "games/rooms/cycling/CCRoomControl.h"
#include "games/rooms/cycling/CCTipsControl.h"
#include "games/rooms/cycling/TMCountdown.h"
#include "games/rooms/cycling/TMGameControl.h"
#include "games/rooms/cycling/TMGameUIControl.h"
#include "games/rooms/cycling/TMTimedEffects.h"

namespace cyclingrooms {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using Parts = rooms::RoomViewParts;

// The size given to each backdrop. Positions in the builders count from the middle with y upwards,
// so titles stand at y 820 and the hall's key hint at -840.
constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;
constexpr int kRowWidth = 980;
constexpr int kRowHeight = 150;
// Row r is centred at 520 - 175 * r, so row 0 stands at 520 and row 1 at 345. With rows 150 high,
// the step leaves a gap of 25.
constexpr float kFirstRowY = 520;
constexpr float kRowStep = 175;
// Added once to the width and once to the height, so the frame stands out 12 on each side of a
// centred button.
constexpr int kHighlightMargin = 24;

// A panel of the hall scene: its own widget panel at that depth over a backdrop of the whole screen.
GameObject& Screen(Transform& parent, const std::string& name, const std::string& backdrop, int depth) {
    GameObject& screen = ViewBuilder::Node(name, parent);
    // The depth orders whole panels: the hall has 1, the form and the room view 2, and the message
    // layer 20.
    screen.AddComponent<engine::UIPanel>().SetDepth(depth);
    ViewBuilder::Sprite(ViewBuilder::Node("Backdrop", screen.transform()), backdrop, kScreenWidth,
                        kScreenHeight, 0);
    return screen;
}

// A button with its highlight: a "Mask" frame around it, shown while the button is chosen.
GameObject& ChoiceButton(Transform& parent, const std::string& name, const std::string& caption,
                         const Vector3& position, int width, const std::string& sprite) {
    GameObject& button = Parts::Button(parent, name, caption, position, width, sprite);
    GameObject& mask = ViewBuilder::Node("Mask", button.transform());
    ViewBuilder::Sprite(mask, "xuanzhong", width + kHighlightMargin, Parts::kButtonHeight + kHighlightMargin,
                        3);
    mask.SetActive(false);
    return button;
}

// Rooms.

GameObject& RoomRow(Transform& parent, int r) {
    // The hall is given the row object but not its labels, so code that fills a row has to reach
    // them through the row. Keep the child names in step with that code.
    GameObject& row = ViewBuilder::Node("Room" + std::to_string(r), parent,
                                        Vector3(0, kFirstRowY - kRowStep * static_cast<float>(r), 0));
    GameObject& background = ViewBuilder::Node("BgSprite", row.transform());
    ViewBuilder::Sprite(background, CCHallControl::kRowSprite, kRowWidth, kRowHeight, 2);
    // The touch area and the button component share the background node, which spans the row, and
    // not the row node itself.
    ViewBuilder::TouchArea(background);
    background.AddComponent<CCRoomButton>();
    Parts::Label(row.transform(), "RoomID", "", Vector3(-410, 0, 0), 120);
    Parts::Label(row.transform(), "RoomName", "", Vector3(-140, 0, 0), 400);
    Parts::Label(row.transform(), "RoomMode", "", Vector3(150, 0, 0), 170);
    Parts::Label(row.transform(), "PeopleCount", "", Vector3(300, 0, 0), 120);
    ViewBuilder::Sprite(ViewBuilder::Node("Status", row.transform(), Vector3(420, 0, 0)),
                        CCHallControl::kWaitingSprite, 90, 90, 3);
    // Rows start hidden with empty labels, so no blank row shows before the hall has rooms to
    // list.
    row.SetActive(false);
    return row;
}

// The key to the rows' status pictures.
void Legend(Transform& parent, float y) {
    // Here x is the anchor of one key, with the picture 90 to its left and the caption 40 to its
    // right. For x = -260 the picture stands at -350 and the caption at -220.
    struct Key {
        const char* sprite;
        const char* caption;
        float x;
    };
    // The pictures come from the constants of CCHallControl, as in the rows, so a changed sprite
    // name changes its key as well.
    for (const Key& key : {Key{CCHallControl::kWaitingSprite, "等待中", -260},
                           Key{CCHallControl::kRacingSprite, "游戏中", 160}}) {
        ViewBuilder::Sprite(
            ViewBuilder::Node(std::string("Key ") + key.sprite, parent, Vector3(key.x - 90, y, 0)),
            key.sprite, 60, 60, 2);
        Parts::Label(parent, std::string("KeyLabel ") + key.sprite, key.caption, Vector3(key.x + 40, y, 0),
                     180);
    }
}

// Returns the control and not the panel, because BuildHall still has to set the links to the form
// and the room view, which don't exist yet at this point.
CCHallControl& Hall(Transform& ui) {
    GameObject& panel = Screen(ui, "HallPanel", "cc_hall_bg", 1);
    Transform& at = panel.transform();
    auto& hall = panel.AddComponent<CCHallControl>();
    Parts::Label(at, "Title", "骑行房间", Vector3(0, 820, 0), 900, Parts::kTitleFont);
    // The headers repeat the x positions of the columns in RoomRow (-410, -140, 150, 300, 420).
    // Move a column in both places or the header no longer stands over its values.
    Parts::Label(at, "HeaderRoomID", "房间号", Vector3(-410, 650, 0), 160);
    Parts::Label(at, "HeaderRoomName", "房间名", Vector3(-140, 650, 0), 400);
    Parts::Label(at, "HeaderRoomMode", "模式", Vector3(150, 650, 0), 170);
    Parts::Label(at, "HeaderPeopleCount", "人数", Vector3(300, 650, 0), 120);
    Parts::Label(at, "HeaderStatus", "状态", Vector3(420, 650, 0), 120);
    for (int r = 0; r < CCHallControl::kRows; ++r)
        hall.roomList5[static_cast<std::size_t>(r)] = &RoomRow(at, r);
    Legend(at, -380);
    // Both page buttons carry the same component; isAdd alone tells the step back (false) from the
    // step forward (true).
    Parts::Button(at, "PreviousPage", "上一页", Vector3(-250, -520, 0), 400)
        .AddComponent<CCButtonPage>()
        .isAdd = false;
    Parts::Button(at, "NextPage", "下一页", Vector3(250, -520, 0), 400).AddComponent<CCButtonPage>().isAdd =
        true;
    GameObject& create = Parts::Button(at, "CreateRoom", "创建房间", Vector3(-250, -700, 0), 400,
                                       CCHallControl::kCreateSelectedSprite);
    create.AddComponent<CCToCreateRoomButton>();
    // The hall keeps the button's sprite component, not the button object, so this reference
    // serves to change the picture.
    hall.btnCreateRoom = create.GetComponent<engine::UISprite>();
    Parts::Button(at, "Back", "返回", Vector3(250, -700, 0), 400).AddComponent<CCHallBackButton>();
    Parts::Label(at, "KeysHint", "A/D 选择  空格 确认  Esc 返回", Vector3(0, -840, 0), 1000);
    return hall;
}

// The create form.

void TargetGroup(Transform& panel, CCCreateRoomControl& form, CCMode type, const char* unit,
                 const std::array<int, CCCreateRoomControl::kTargets>& values) {
    // One routine builds both grids. This flag picks the node name, the button picture, the form's
    // array and the group field, so the two grids can't drift apart in layout.
    const bool time = type == CCMode::Time;
    GameObject& group = ViewBuilder::Node(time ? "TimeTargets" : "DistanceTargets", panel, Vector3(0, 20, 0));
    auto& buttons = time ? form.timeValue : form.distanceValue;
    for (int i = 0; i < CCCreateRoomControl::kTargets; ++i) {
        // Three columns filled row by row, by remainder and whole division. For i = 4 that is
        // column 1 of row 1, at (0, -85); i = 0 stands at (-310, 60).
        const Vector3 place(-310 + 310 * static_cast<float>(i % 3), 60 - 145 * static_cast<float>(i / 3), 0);
        GameObject& button = ChoiceButton(group.transform(), "Target" + std::to_string(i + 1), "", place, 260,
                                          time ? "cc_time_target" : "cc_distance_target");
        // The value alone in "Label" (the form reads it), the unit beside it.
        button.transform().Find("Label")->gameObject().GetComponent<engine::UILabel>()->SetText(
            std::to_string(values[static_cast<std::size_t>(i)]));
        // Shifted left so that the value and the unit at 70 stand side by side. Both lookups rely
        // on Parts::Button making a child named "Label".
        button.transform().Find("Label")->SetLocalPosition(Vector3(-40, 0, 0));
        Parts::Label(button.transform(), "Unit", unit, Vector3(70, 0, 0), 120, Parts::kBodyFont, 5);
        auto& choice = button.AddComponent<CCButtonSelectTarget>();
        choice.type = type;
        // The id is the place in the grid and not the target itself: id 2 is the button for 30
        // minutes in the time group and for 3 kilometres in the distance group.
        choice.id = i;
        buttons[static_cast<std::size_t>(i)] = &button;
    }
    (time ? form.timeTargetObj : form.distanceTargetObj) = &group;
    // Both groups stand at the same place, so only one may show at a time. The form opens with the
    // time targets.
    group.SetActive(time);
}

GameObject& CreateForm(Transform& ui, CCHallControl& hall) {
    GameObject& panel = Screen(ui, "CreateRoomPanel", "cc_form_bg", 2);
    Transform& at = panel.transform();
    auto& form = panel.AddComponent<CCCreateRoomControl>();
    Parts::Label(at, "Title", "创建房间", Vector3(0, 820, 0), 900, Parts::kTitleFont);
    Parts::Label(at, "NameCaption", "房间名", Vector3(-380, 640, 0), 240, Parts::kCaptionFont);
    form.nameInput = &Parts::Input(at, "NameInput", Vector3(80, 640, 0), 600, "输入房间名", 16);
    Parts::Label(at, "NumberCaption", "房间编号", Vector3(-380, 500, 0), 240);
    form.labelRoomName =
        &Parts::Label(at, "LabelRoomName", "", Vector3(80, 500, 0), 300, Parts::kCaptionFont);

    Parts::Label(at, "ModeCaption", "比赛模式", Vector3(0, 400, 0), 600, Parts::kCaptionFont);
    GameObject& time = ChoiceButton(at, "ModeTime", "时间赛", Vector3(-220, 290, 0), 380, "cc_mode_time");
    // The mode buttons carry the enum's value as a plain integer, the same form in which
    // CCRoomControl reads a room's mode.
    time.AddComponent<CCButtonSelectMode>().id = static_cast<std::int32_t>(CCMode::Time);
    GameObject& distance =
        ChoiceButton(at, "ModeDistance", "距离赛", Vector3(220, 290, 0), 380, "cc_mode_distance");
    distance.AddComponent<CCButtonSelectMode>().id = static_cast<std::int32_t>(CCMode::Distance);
    // These two fields hold the whole button objects, each with its "Mask" child, and not sprite
    // components.
    form.spriteTime = &time;
    form.spriteDistance = &distance;

    // The buttons show minutes here, whereas CCRoomControl reads the target of a time room as
    // seconds and divides it by 60. Each list must have kTargets values: a shorter one would be
    // padded with zeros, a longer one would not compile.
    TargetGroup(at, form, CCMode::Time, "分钟", {10, 20, 30, 40, 50, 60});
    TargetGroup(at, form, CCMode::Distance, "公里", {1, 2, 3, 5, 10, 20});

    Parts::Label(at, "SceneCaption", "比赛场景", Vector3(0, -170, 0), 600, Parts::kCaptionFont);
    // The order ties a caption to its scene id, so "赛道" is id 0 with picture "1-1". If kScenes
    // grows, add a caption too, since a missing one would be a null pointer.
    const std::array<const char*, CCCreateRoomControl::kScenes> sceneCaptions{"赛道", "海边", "乡村"};
    for (int i = 0; i < CCCreateRoomControl::kScenes; ++i) {
        GameObject& scene = ChoiceButton(
            at, "Scene" + std::to_string(i + 1), sceneCaptions[static_cast<std::size_t>(i)],
            Vector3(-330 + 330 * static_cast<float>(i), -290, 0), 280, std::to_string(i + 1) + "-1");
        // Two components on the same button each take the scene index, counted from 0, under
        // different field names. Change them together.
        scene.AddComponent<CCButtonSelectScene>().id = i;
        scene.AddComponent<CCSelectSceneButton>().sceneid = i;
        form.spriteScene[static_cast<std::size_t>(i)] = &scene;
    }

    GameObject& create =
        Parts::Button(at, "Create", "创建", Vector3(-220, -520, 0), 380, CCCreateRoomControl::kCreateSprite);
    create.AddComponent<CCCreateRoomButton>();
    GameObject& back =
        Parts::Button(at, "Back", "返回", Vector3(220, -520, 0), 380, CCCreateRoomControl::kBackSprite);
    back.AddComponent<CCCreateRoomBackButton>();
    // The order matters to code that indexes this array: create is 0 and back is 1.
    form.spriteButton = {create.GetComponent<engine::UISprite>(), back.GetComponent<engine::UISprite>()};
    Parts::Label(at, "KeysHint", "A/D 选择  空格 下一项  Esc 上一项", Vector3(0, -700, 0), 1000);
    form.hallView = &hall.gameObject();
    // Hidden once it is wired, so the scene opens on the hall, the one panel of the three that
    // stays active.
    panel.SetActive(false);
    return panel;
}

// The room view.

GameObject& RoomView(Transform& ui, CCHallControl& hall) {
    GameObject& panel = Screen(ui, "RoomPanel", "cc_room_bg", 2);
    Transform& at = panel.transform();
    auto& room = panel.AddComponent<CCRoomControl>();
    room.roomnameLabel = &Parts::Label(at, "RoomName", "", Vector3(0, 820, 0), 900, Parts::kTitleFont);
    Parts::Label(at, "TargetCaption", "目标", Vector3(-330, 680, 0), 200);
    room.targetLabel = &Parts::Label(at, "Target", "", Vector3(-130, 680, 0), 240, Parts::kCaptionFont);
    Parts::Label(at, "CountCaption", "人数", Vector3(150, 680, 0), 200);
    room.countLabel = &Parts::Label(at, "Count", "0/8", Vector3(330, 680, 0), 200, Parts::kCaptionFont);
    // The picture is a placeholder; CCRoomControl::OnEnable replaces it with the one for the
    // room's scene.
    room.sceneSprite =
        &ViewBuilder::Sprite(ViewBuilder::Node("ScenePicture", at, Vector3(0, 470, 0)), "1-1", 600, 260, 2);
    for (int s = 0; s < CCRoomControl::kSeats; ++s) {
        // Two columns, with even seats on the left and odd ones on the right. Seat 5 is in row 2
        // (5 / 2), so it stands at (250, -30).
        const Vector3 place(s % 2 == 0 ? -250.f : 250.f, 250 - 140 * static_cast<float>(s / 2), 0);
        // The seat plate is a node apart from the name label, so an empty seat stays visible when
        // DrawMembers hides its name.
        ViewBuilder::Sprite(ViewBuilder::Node("Seat" + std::to_string(s), at, place), "cc_seat", 460, 110, 2);
        engine::UILabel& name =
            Parts::Label(at, "UserName" + std::to_string(s), "", place, 420, Parts::kCaptionFont, 4);
        name.gameObject().SetActive(false);
        room.usernameLabels[static_cast<std::size_t>(s)] = &name;
    }
    GameObject& start =
        Parts::Button(at, "Start", "开始比赛", Vector3(0, -450, 0), 500, CCRoomControl::kStartSprite);
    start.AddComponent<CCStartGameButton>();
    // ShowHost depends on this start state: only a hidden button lets it run the switch that sets
    // isHost.
    start.SetActive(false);
    room.btnStart = &start;
    // The sign stands exactly where the start button does, because ShowHost shows one and hides
    // the other.
    GameObject& wait = Parts::Panel(at, "WaitSprite", Vector3(0, -450, 0), 500, Parts::kButtonHeight,
                                    "dengdaikaishi", false, 4);
    Parts::Label(wait.transform(), "Label", "等待房主开始", Vector3::zero(), 480, Parts::kBodyFont, 5);
    room.waitSprite = &wait;
    Parts::Button(at, "Leave", "离开房间", Vector3(0, -620, 0), 500).AddComponent<CCOutRoomButton>();
    Parts::Label(at, "KeysHint", "空格 开始（房主）  Esc 离开", Vector3(0, -780, 0), 1000);
    // OutRoom shows this object again when the user leaves the room.
    room.panelHall = &hall.gameObject();
    panel.SetActive(false);
    return panel;
}

// The message box and the loading indicator, over every panel.

void Tips(Transform& ui) {
    GameObject& layer = ViewBuilder::Node("Tips", ui);
    // Well above the panels' depths of 1 and 2, so a new panel can be put between them without
    // covering the messages.
    layer.AddComponent<engine::UIPanel>().SetDepth(20);
    auto& tips = layer.AddComponent<CCTipsControl>();
    // Depths inside the layer order its own widgets: the box has 1 and the text on it 2.
    GameObject& box =
        Parts::Panel(layer.transform(), "TipsSprite", Vector3(0, 0, 0), 900, 400, "tips_bg", false, 1);
    tips.tipsLabel =
        &Parts::Label(box.transform(), "TipsLabel", "", Vector3(0, 60, 0), 860, Parts::kCaptionFont, 2);
    Parts::Button(box.transform(), "Close", "确定", Vector3(0, -110, 0), 300)
        .AddComponent<CCCloseTipButton>();
    tips.TipsSprite = &box;
    // The indicator is a sibling of the message box, not its child, so either can be shown without
    // the other.
    GameObject& loading =
        Parts::Panel(layer.transform(), "DataLoading", Vector3(0, -200, 0), 400, 120, "loading", false, 1);
    Parts::Label(loading.transform(), "Label", "加载中...", Vector3::zero(), 380, Parts::kBodyFont, 2);
    tips.dataLoadingObj = &loading;
}

GameObject& ClientTemplate(Transform* parent) {
    // The object is named kObjectName, while the template is registered under kTemplate. Use the
    // former to look for the object and the latter to create it.
    GameObject& object = GameObject::Create(CCClient::kObjectName, parent);
    object.AddComponent<CCClient>();
    return object;
}

}  // namespace

void CCScenes::BuildHall() {
    GameObject& root = GameObject::Create("UI Root");
    root.AddComponent<engine::UIRoot>();
    // This passes the template's key and not an object. The client can be made from it only after
    // Register has stored ClientTemplate under that key.
    GameObject::Create("CCInitControl").AddComponent<CCInitControl>().ClientObj = CCClient::kTemplate;
    Tips(root.transform());
    CCHallControl& hall = Hall(root.transform());
    GameObject& form = CreateForm(root.transform(), hall);
    GameObject& room = RoomView(root.transform(), hall);
    // The form and the room view already hold the hall, so these links close the circle. They can
    // only be set now that all three exist.
    hall.createRoomView = &form;
    hall.roomView = &room;
    // The form gets its link to the room view here because the room view is built after it.
    form.GetComponent<CCCreateRoomControl>()->roomView = &room;
}

void CCScenes::BuildLoading() {
    GameObject& root = GameObject::Create("UI Root");
    root.AddComponent<engine::UIRoot>();
    // The loading work is left to this component, which gets no references from the builder; the
    // title is the only thing drawn.
    root.AddComponent<CCLoadingScene>();
    Parts::Label(root.transform(), "Title", "比赛加载中", Vector3(0, 200, 0), 900, Parts::kTitleFont);
}

void CCScenes::BuildSmallRace() {
    GameObject& root = GameObject::Create("UI Root");
    root.AddComponent<engine::UIRoot>();
    Transform& at = root.transform();
    // The race's readings, tips and end views are all reached through this component, so each
    // widget made below is stored in one of its fields or in the countdown's.
    auto& ui = root.AddComponent<TMGameUIControl>();
    ui.speedLabel = &Parts::Label(at, "Speed", "0.0 km/h", Vector3(-330, 820, 0), 340, Parts::kCaptionFont);
    ui.distanceLabel = &Parts::Label(at, "Distance", "0 m", Vector3(0, 820, 0), 300, Parts::kCaptionFont);
    ui.timeLabel = &Parts::Label(at, "Time", "00:00:00", Vector3(330, 820, 0), 340, Parts::kCaptionFont);
    ui.calorieLabel = &Parts::Label(at, "Calorie", "0 kcal", Vector3(0, 720, 0), 300, Parts::kCaptionFont);
    GameObject& wheel = ViewBuilder::Node("Wheel", at, Vector3(0, 100, 0));
    ViewBuilder::Sprite(wheel, "tm_wheel", 300, 300, 1);
    wheel.AddComponent<TMTimedRotate>().rotateSpeed = Vector3(0, 0, -180);
    GameObject& arrow = ViewBuilder::Node("Arrow", at, Vector3(0, -200, 0));
    ViewBuilder::Sprite(arrow, "tm_arrow", 120, 80, 1);
    arrow.AddComponent<TMTimedMove>().movePosition = Vector3(0, 40, 0);
    ui.startTip = &Parts::Panel(at, "StartTip", Vector3(0, 0, 0), 800, 200, "tips_bg", false, 4);
    Parts::Label(ui.startTip->transform(), "Label", "蹬车开始骑行", Vector3::zero(), 760, Parts::kCaptionFont,
                 5);
    auto& countdown = root.AddComponent<TMCountdown>();
    countdown.countdownLabel =
        &Parts::Label(at, "WaitLabel", "", Vector3(0, 300, 0), 900, Parts::kCaptionFont);
    // The label is hidden through its own game object, while the reference to it stays valid for
    // the countdown.
    countdown.countdownLabel->gameObject().SetActive(false);
    // Each entry serves as the text of a step and as the end of its node name ("Step3" to
    // "StepGO"). Its index is also the index in countdownEffect, so this order is the order of the
    // effects.
    const std::array<const char*, TMCountdown::kSteps> steps{"3", "2", "1", "GO"};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        GameObject& step =
            Parts::Panel(at, std::string("Step") + steps[i], Vector3(0, 0, 0), 300, 300, "tm_step", false, 6);
        Parts::Label(step.transform(), "Label", steps[i], Vector3::zero(), 280, Parts::kTitleFont, 7);
        // The effect starts from a fifth of the size in x and y, and z keeps its scale of 1.
        step.AddComponent<TMTimedScale>().fromScale = Vector3(0.2f, 0.2f, 1);
        countdown.countdownEffect[i] = &step;
    }
    ui.countdown = &countdown;
    ui.endEffect = &Parts::Panel(at, "EndEffect", Vector3(0, 300, 0), 600, 200, "tm_end", false, 6);
    Parts::Label(ui.endEffect->transform(), "Label", "骑行结束", Vector3::zero(), 560, Parts::kTitleFont, 7);
    ui.endView = &Parts::Panel(at, "EndView", Vector3(0, -300, 0), 1000, 300, "panel_bg", false, 6);
    ui.endDataLabel =
        &Parts::Label(ui.endView->transform(), "Label", "", Vector3::zero(), 960, Parts::kBodyFont, 7);
    // Created last and on an object of its own, when the labels, the countdown and the end views
    // are already wired.
    GameObject::Create("TMGameControl").AddComponent<TMGameControl>();
}

// Must run before one of these scenes is loaded or the client template is used. It only stores the
// functions; nothing is built until a name is asked for. CCRaceScenes adds its own scenes.
void Register() {
    engine::Templates::Register(CCClient::kTemplate, &ClientTemplate);
    engine::SceneManager::Register(CCScenes::kHall, &CCScenes::BuildHall);
    engine::SceneManager::Register(CCScenes::kLoading, &CCScenes::BuildLoading);
    engine::SceneManager::Register(CCScenes::kSmallRace, &CCScenes::BuildSmallRace);
    CCRaceScenes::Register();
}

}  // namespace cyclingrooms
