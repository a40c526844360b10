/*
 * Builds the lobby's object tree in code. BuildLobby creates the UI root and the scene control,
 * then Hall, CreateRoom and Room each make a Screen under that root, put the family's control on
 * it and hang labels and buttons below. Pieces that the controls work with later, such as the
 * rows, the seats and the start button, are handed over through the controls' fields, and the
 * three panels through those of the scene control. The create-room and room panels start hidden,
 * so the hall is what shows first.
 */
#pragma once
// The lobby scene of RoomRaceScenes: the hall, the create-room panel over it and the room panel,
// laid out for the 1080 × 1920 design canvas. Only the family's scenes source includes this.

#include <string>

#include "app/kit/TipsControl.h"
#include "app/kit/ViewBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "games/rooms/common/CreateRoomControl.h"
#include "games/rooms/common/HallControl.h"
#include "games/rooms/common/LobbyButtons.h"
#include "games/rooms/common/RoomControl.h"
#include "games/rooms/common/RoomRaceScenes.h"
#include "games/rooms/common/RoomViewParts.h"
#include "games/rooms/common/SceneControl.h"

namespace rooms::lobby {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using Parts = RoomViewParts;

// Positions in this layout count from the middle of the canvas, so x runs from -540 to 540 and y
// from -960 at the bottom to 960 at the top.
constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;
constexpr int kRowWidth = 960;
constexpr int kRowHeight = 110;
// The step is the row height of 110 plus a gap of 15; raising kRowHeight above 125 would make
// neighbouring rows overlap.
constexpr float kFirstRowY = 520;
constexpr float kRowStep = 125;
// The rows and the header labels share these columns. Both line up because each row sits at x = 0
// of the hall panel, so an x inside a row equals an x on the panel.
constexpr float kIdColumn = -320;
constexpr float kTargetColumn = 0;
constexpr float kCountColumn = 320;

// A panel of the lobby: its own widget panel at that depth over a backdrop of the whole screen.
inline GameObject& Screen(Transform& parent, const std::string& name, const std::string& backdrop,
                          int depth) {
    GameObject& screen = ViewBuilder::Node(name, parent);
    screen.AddComponent<engine::UIPanel>().SetDepth(depth);
    // Depth 0 puts the backdrop behind the panel's other sprites, whose depths start at 1.
    // CreateRoom finds this node again by the name "Backdrop".
    ViewBuilder::Sprite(ViewBuilder::Node("Backdrop", screen.transform()), backdrop, kScreenWidth,
                        kScreenHeight, 0);
    return screen;
}

// Builds row r, counted from 0 at the top: row 3 lies at y = 520 - 3 * 125 = 145. The label texts
// start empty, and the node names tell the three columns apart.
template <class Family>
GameObject& RoomRow(Transform& parent, int r) {
    GameObject& row = ViewBuilder::Node("Room " + std::to_string(r), parent,
                                        Vector3(0, kFirstRowY - kRowStep * static_cast<float>(r), 0));
    GameObject& background = ViewBuilder::Node("SpriteRoomBG", row.transform());
    // The picture, the touch area and the button share one object, so a touch on the row's
    // background belongs to that row's button. The waiting picture is only the starting one;
    // Legend shows the racing picture beside it.
    ViewBuilder::Sprite(background, HallControl<Family>::kWaitingSprite, kRowWidth, kRowHeight, 2);
    ViewBuilder::TouchArea(background);
    background.AddComponent<typename Family::ButtonInRoom>();
    Parts::Label(row.transform(), "LabelRoomId", "", Vector3(kIdColumn, 0, 0), 280);
    Parts::Label(row.transform(), "LabelTarget", "", Vector3(kTargetColumn, 0, 0), 320);
    Parts::Label(row.transform(), "LabelCount", "", Vector3(kCountColumn, 0, 0), 240);
    // Rows are built hidden; nothing in this layout shows them.
    row.SetActive(false);
    return row;
}

// The key to the rows' pictures.
template <class Family>
void Legend(Transform& parent, float y) {
    struct Key {
        const char* sprite;
        const char* caption;
        float x;
    };
    // Each key's x is the middle from which its picture goes 90 to the left and its caption 40 to
    // the right: the waiting key at -260 has its picture at -350 and its caption at -220.
    for (const Key& key : {Key{HallControl<Family>::kWaitingSprite, "等待中", -260},
                           Key{HallControl<Family>::kRacingSprite, "游戏中", 160}}) {
        ViewBuilder::Sprite(
            ViewBuilder::Node(std::string("Key ") + key.sprite, parent, Vector3(key.x - 90, y, 0)),
            key.sprite, 60, 60, 2);
        Parts::Label(parent, std::string("KeyLabel ") + key.sprite, key.caption, Vector3(key.x + 40, y, 0),
                     180);
    }
}

template <class Family>
GameObject& Hall(Transform& ui) {
    GameObject& panel = Screen(ui, "HallPanel", "room_hall_bg", 1);
    Transform& at = panel.transform();
    auto& hall = panel.AddComponent<typename Family::HallControl>();
    Parts::Label(at, "Title", "房间大厅", Vector3(0, 820, 0), 900, Parts::kTitleFont);
    Parts::Label(at, "HeaderRoomId", "房间号", Vector3(kIdColumn, 650, 0), 280);
    Parts::Label(at, "HeaderTarget", "目标", Vector3(kTargetColumn, 650, 0), 320);
    Parts::Label(at, "HeaderCount", "人数", Vector3(kCountColumn, 650, 0), 240);
    // The index in roomButtons is also the row's place from the top, so the hall control can
    // address a row by its number on the page.
    for (int r = 0; r < HallControl<Family>::kRows; ++r)
        hall.roomButtons[static_cast<std::size_t>(r)] = &RoomRow<Family>(at, r);
    Legend<Family>(at, -470);

    using Previous = ButtonLastPage<Family>;
    using Next = ButtonNextPage<Family>;
    // The previous-page button turns the page back with the type Next.
    Parts::Button(at, "PreviousPage", "上一页", Vector3(-330, -590, 0), 300).AddComponent<Previous>().type =
        Previous::Type::Next;
    // The three buttons of this line are 300 wide and 330 apart, which leaves 30 between them.
    Parts::Button(at, "Refresh", "刷新", Vector3(0, -590, 0), 300).AddComponent<ButtonFlush<Family>>();
    Parts::Button(at, "NextPage", "下一页", Vector3(330, -590, 0), 300).AddComponent<Next>().type =
        Next::Type::Next;
    Parts::Button(at, "CreateRoom", "创建房间", Vector3(-220, -750, 0), 400)
        .AddComponent<ButtonCreateRoom<Family>>();
    Parts::Button(at, "Exit", "退出", Vector3(220, -750, 0), 400).AddComponent<ButtonExit<Family>>();

    // The notice and its label take depths 20 and 21, above the rows and the legend, because it
    // lies over the middle of the list.
    GameObject& notice = Parts::Panel(at, "FailNotice", Vector3(0, 0, 0), 900, 180, "tips_bg", false, 20);
    hall.failObj = &notice;
    hall.failLabel =
        &Parts::Label(notice.transform(), "Label", "", Vector3::zero(), 860, Parts::kCaptionFont, 21);
    return panel;
}

// Lays out one caption and a line of target buttons, each carrying its own mode and value for the
// click. The unit serves only the texts and node names: 500 with "M" gives the button "500M" named
// "Target 500M", while targetValue stays the bare 500.
template <class Family>
void TargetRow(Transform& panel, const char* caption, TargetMode mode, const char* unit,
               std::initializer_list<int> values, float y) {
    // The unit in the name keeps the captions of the two target rows apart: "Caption M" and
    // "Caption Min".
    Parts::Label(panel, std::string("Caption ") + unit, caption, Vector3(0, y + 130, 0), 600,
                 Parts::kCaptionFont);
    // Three values land at x = -300, 0 and 300, with 40 between buttons of width 260. A fourth
    // would start from 600, beyond the canvas edge at 540, so a row holds at most three.
    float x = -300;
    for (int value : values) {
        const std::string text = std::to_string(value) + unit;
        auto& target = Parts::Button(panel, "Target " + text, text, Vector3(x, y, 0), 260)
                           .template AddComponent<ButtonTarget<Family>>();
        target.targetMode = mode;
        target.targetValue = value;
        x += 300;
    }
}

template <class Family>
GameObject& CreateRoom(Transform& ui) {
    // Depth 10 lifts this panel over the hall at depth 1, which stays active underneath.
    GameObject& panel = Screen(ui, "CreateRoomPanel", "mask", 10);
    // Find can be followed without a null check because Screen has just created this child. The
    // alpha of 0.6 dims the hall while leaving it visible.
    panel.transform()
        .Find("Backdrop")
        ->gameObject()
        .GetComponent<engine::UISprite>()
        ->SetColor(engine::Color(0, 0, 0, 0.6f));
    // The backdrop swallows the touches meant for the hall below.
    ViewBuilder::TouchArea(panel.transform().Find("Backdrop")->gameObject());
    Transform& at = panel.transform();
    panel.AddComponent<typename Family::CreateRoomControl>();
    ViewBuilder::Sprite(ViewBuilder::Node("Box", at), "panel_bg", 960, 1200, 1);
    Parts::Label(at, "Title", "创建房间", Vector3(0, 500, 0), 800, Parts::kTitleFont);
    TargetRow<Family>(at, "按距离比赛", TargetMode::Distance, "M", {500, 1000, 2000}, 220);
    TargetRow<Family>(at, "按时间比赛", TargetMode::Time, "Min", {5, 10, 20}, -120);
    // The button's obj is the panel that contains it, so it can only be pressed while the panel
    // shows, and its toggle then hides the panel.
    Parts::Button(at, "Cancel", "取消", Vector3(0, -420, 0), 400).AddComponent<ButtonCancelCreateRoom>().obj =
        &panel;
    // Hidden last, once the control and all children are in place.
    panel.SetActive(false);
    return panel;
}

// Builds the room panel at the same depth as the hall. It fills the room control's fields as it
// goes: the room number label, the seats in order and the start button.
template <class Family>
GameObject& Room(Transform& ui) {
    GameObject& panel = Screen(ui, "RoomPanel", "room_bg", 1);
    Transform& at = panel.transform();
    auto& room = panel.AddComponent<typename Family::RoomControl>();
    Parts::Label(at, "Title", "房间号", Vector3(-120, 820, 0), 300, Parts::kTitleFont);
    room.roomidLabel = &Parts::Label(at, "RoomId", "", Vector3(140, 820, 0), 240, Parts::kTitleFont);
    for (int s = 0; s < RoomControl<Family>::kSeats; ++s) {
        // Seats fill two columns from the top: even ones left, odd ones right, and s / 2 in whole
        // numbers gives the line. Seat 3 therefore lies at x = 250, y = 480 - 260 * 1 = 220.
        const Vector3 place(s % 2 == 0 ? -250.f : 250.f, 480 - 260 * static_cast<float>(s / 2), 0);
        // An empty seat shows under the seat, which appears once a member sits in it.
        GameObject& empty = ViewBuilder::Node("EmptySeat " + std::to_string(s), at, place);
        ViewBuilder::Sprite(empty, "seat_empty", 460, 220, 2);
        Parts::Label(empty.transform(), "Label", "空座位", Vector3::zero(), 400, Parts::kBodyFont, 3);
        GameObject& seat = ViewBuilder::Node("Seat " + std::to_string(s), at, place);
        // Depths 4 and 5 place the taken seat and its name over the empty seat's picture and label
        // at 2 and 3, so the empty seat needs no switching off.
        ViewBuilder::Sprite(seat, "seat_taken", 460, 220, 4);
        Parts::Label(seat.transform(), "NameLabel", "", Vector3::zero(), 420, Parts::kCaptionFont, 5);
        seat.SetActive(false);
        room.roomPlayers[static_cast<std::size_t>(s)] = &seat;
    }
    // Called only after the loop, when roomPlayers holds every seat and each seat has its
    // NameLabel child.
    room.SetRPNameLabels();
    Parts::Label(at, "Hint", "房主（第一个座位）开始比赛", Vector3(0, -340, 0), 900);
    GameObject& start = Parts::Button(at, "Start", "开始比赛", Vector3(0, -500, 0), 500);
    start.AddComponent<ButtonStartGame<Family>>();
    // The start button begins hidden and is handed to the room control through btnStart.
    start.SetActive(false);
    room.btnStart = &start;
    Parts::Button(at, "Leave", "离开房间", Vector3(0, -680, 0), 500).AddComponent<ButtonOutRoom<Family>>();
    panel.SetActive(false);
    return panel;
}

}  // namespace rooms::lobby

namespace rooms {

// Assembles the scene from the root down. The root comes first because the panels are created as
// its children, and the scene control exists before them so that each finished panel can be stored
// in it.
template <class Family>
void RoomRaceScenes<Family>::BuildLobby() {
    engine::GameObject& root = engine::GameObject::Create("UI Root");
    root.AddComponent<engine::UIRoot>();
    auto& scene = engine::GameObject::Create("SceneControl").AddComponent<typename Family::SceneControl>();
    scene.clientTemplate = ClientTemplate();
    scene.hallControl = &lobby::Hall<Family>(root.transform());
    scene.createRoomControl = &lobby::CreateRoom<Family>(root.transform());
    scene.roomControl = &lobby::Room<Family>(root.transform());
    // The tips are optional: without a registered template the lobby is built without them.
    if (engine::Templates::Has(TipsControl::kTemplate))
        engine::Templates::Instantiate(TipsControl::kTemplate, &root.transform());
    // The family's own additions come last, when the scene control already holds its template and
    // all three panels.
    Family::AddLobbyPieces(scene.gameObject());
}

}  // namespace rooms
