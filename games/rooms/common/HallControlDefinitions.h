/*
 * Shows the client's room list in pages and turns a row's click into a join. The incoming events
 * merely leave marks (updateRooms, toRoom, failMsg), and Update turns these into redrawing, the
 * panel switch and the notice. A click goes through ButtonInRoom, which stores the target, to
 * SendInRoom, which remembers the room and sends the request. The rows are reused for every page,
 * so DrawRows refills them from the list each time.
 */
#pragma once
// The members of HallControl and ButtonInRoom; only the family's source that instantiates them
// includes this.

#include "engine/core/MethodTable.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/UISprite.h"
#include "games/rooms/common/HallControl.h"
#include "games/rooms/common/RoomRaceClient.h"
#include "games/rooms/common/SceneControl.h"

namespace rooms {

namespace detail {

// Gives null both when the child is missing and when it lacks the component, so callers need a
// single test.
template <class Widget>
Widget* ChildWidget(engine::GameObject& parent, const char* name) {
    engine::Transform* child = parent.transform().Find(name);
    return child ? child->gameObject().GetComponent<Widget>() : nullptr;
}

}  // namespace detail

template <class Family>
void HallControl<Family>::RegisterMethods(engine::MethodTable& table) {
    engine::Component::RegisterMethods(table);
    // RefreshRoomList and ClearFailMsg are run by timers under these names; the strings must match
    // those calls.
    table.Add("ShowCreateRoomView", &HallControl::ShowCreateRoomView);
    table.Add("RefreshRoomList", &HallControl::RefreshRoomList);
    table.Add("ClearFailMsg", &HallControl::ClearFailMsg);
}

template <class Family>
void HallControl<Family>::Awake() {
    Instance.Set(this);
}

template <class Family>
void HallControl<Family>::OnDestroy() {
    Instance.Clear(this);
}

template <class Family>
void HallControl<Family>::OnEnable() {
    updateRooms = false;
    toRoom = false;
    // With the list emptied, the drawing below hides all rows, so rooms from an earlier visit
    // cannot be clicked before a new list arrives.
    Family::Client::roomList.clear();
    DrawRows();
    InvokeRepeating("RefreshRoomList", kFirstRefresh, kRefreshPeriod);
}

template <class Family>
void HallControl<Family>::OnDisable() {
    // Timed calls outlive a hidden panel; the hall asks for rooms only while it is shown.
    CancelInvoke("RefreshRoomList");
}

template <class Family>
void HallControl<Family>::Update() {
    if (updateRooms) {
        updateRooms = false;
        DrawRows();
    }
    // toRoom stays set until the panel is enabled again, so the switch is retried each frame if no
    // scene control is there yet.
    if (toRoom) {
        if (auto* scene = Family::SceneControl::Instance.get())
            scene->ShowRoom();
    }
    ShowFailure();
}

template <class Family>
void HallControl<Family>::ShowCreateRoomView() {
    if (auto* scene = Family::SceneControl::Instance.get())
        scene->ShowCreateRoom();
}

template <class Family>
void HallControl<Family>::ChangePage(bool next) {
    const auto rooms = static_cast<std::int32_t>(Family::Client::roomList.size());
    // Tests whether a room exists beyond this page: with 17 rooms, page 1 gives 16 < 17 and moves
    // on, page 2 gives 24 < 17 and stays. With 16 rooms page 1 is the last.
    if (next && page * kRows + kRows < rooms)
        ++page;
    else if (!next && page > 0)
        --page;
    DrawRows();
}

template <class Family>
void HallControl<Family>::RefreshRoomList() {
    if (auto* client = Family::Client::Instance.get())
        client->SendRefreshRoomlistMsg();
}

template <class Family>
void HallControl<Family>::SendInRoom(std::int32_t roomid) {
    // Remembered before the server answers, because InRoomSuccess receives no room id.
    Family::Global::RememberRoom(roomid);
    if (auto* client = Family::Client::Instance.get())
        client->SendInRoomMsg(roomid);
}

template <class Family>
void HallControl<Family>::UpdateRoomInfo() {
    updateRooms = true;
    // The new list may be shorter, and a kept page could then lie past its end; so each arriving
    // list takes the user back to the first page.
    page = 0;
}

template <class Family>
void HallControl<Family>::InRoomSuccess() {
    toRoom = true;
}

template <class Family>
void HallControl<Family>::InRoomFail(const std::string& msg) {
    // An empty text counts as no failure in ShowFailure and shows nothing.
    failMsg = msg;
}

template <class Family>
void HallControl<Family>::ClearFailMsg() {
    failMsg.clear();
}

template <class Family>
void HallControl<Family>::DrawRows() {
    const auto& rooms = Family::Client::roomList;
    for (int r = 0; r < kRows; ++r) {
        engine::GameObject* row = roomButtons[static_cast<std::size_t>(r)].get();
        if (!row)
            continue;
        // Page 2, row 3 is room 2 * 8 + 3 = 19; an index past the list hides its row.
        const auto i = static_cast<std::size_t>(page * kRows + r);
        if (i < rooms.size())
            DrawRoom(*row, rooms[i]);
        row->SetActive(i < rooms.size());
    }
}

template <class Family>
void HallControl<Family>::DrawRoom(engine::GameObject& row, const RoomData& room) {
    if (auto* label = detail::ChildWidget<engine::UILabel>(row, "LabelRoomId"))
        label->SetText(engine::text::Padded(room.roomid, 2));
    // Mode 0 is a distance, any other mode a time: 1000 in mode 0 reads "1000M".
    if (auto* label = detail::ChildWidget<engine::UILabel>(row, "LabelTarget"))
        label->SetText(std::to_string(room.targetvalue) + (room.mode == 0 ? "M" : "Min"));
    if (auto* label = detail::ChildWidget<engine::UILabel>(row, "LabelCount"))
        label->SetText(std::to_string(room.roomPeoples));
    engine::Transform* background = row.transform().Find("SpriteRoomBG");
    if (!background)
        return;
    // Rewritten on every draw, since a reused row would otherwise still join the room it showed
    // before.
    if (auto* button = background->gameObject().GetComponent<ButtonInRoom<Family>>()) {
        button->roomid = room.roomid;
        button->targetValue = room.targetvalue;
        button->targetMode = room.mode;
    }
    if (auto* sprite = background->gameObject().GetComponent<engine::UISprite>()) {
        const char* picture = room.status <= 0 ? kWaitingSprite : kRacingSprite;
        if (sprite->spriteName() != picture)
            sprite->SetSpriteName(picture);
    }
}

template <class Family>
void HallControl<Family>::ShowFailure() {
    // ClearFailMsg just empties the text; the notice is hidden here in the next frame.
    if (failMsg.empty()) {
        if (failObj && failObj->activeSelf())
            failObj->SetActive(false);
        return;
    }
    if (failLabel)
        failLabel->SetText(failMsg);
    // A second refusal while the notice is up only changes its text.
    if (failObj && !failObj->activeSelf()) {
        failObj->SetActive(true);
        // The timer starts when the notice appears and is not extended: with 3 s, a second refusal
        // at 2 s is visible for 1 s. Any older pending call is cancelled first, as it would clear
        // this text too early.
        CancelInvoke("ClearFailMsg");
        Invoke("ClearFailMsg", showLength);
    }
}

template <class Family>
void ButtonInRoom<Family>::DoOnClick() {
    // The target is stored before SendInRoom, which remembers the room together with it.
    Family::Global::targetMode = static_cast<typename Family::Global::TargetMode>(targetMode);
    Family::Global::targetValue = targetValue;
    if (auto* hall = Family::HallControl::Instance.get())
        hall->SendInRoom(roomid);
}

}  // namespace rooms
