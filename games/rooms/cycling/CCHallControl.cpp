/*
 * Runs the hall from Update: the flags refreshRoom, inRoom and errorNum are requests that the next
 * frame carries out and clears. Rooms are read from the client's static list, while the selection
 * and the page are statics that clicks and keys change and DrawRows clamps to that list. Keys
 * compares both with the last drawn values and repaints on a difference, so code that moves them
 * needs no drawing call of its own. Opening another panel switches this object off, and OnEnable
 * starts afresh on return.
 */
#include "games/rooms/cycling/CCHallControl.h"

#include <algorithm>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Loop.h"
#include "engine/core/MethodTable.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/LabelMarkup.h"
#include "engine/ui/UILabel.h"
#include "games/rooms/cycling/CCClient.h"
#include "games/rooms/cycling/CCHallButtons.h"
#include "games/rooms/cycling/CCProtocolCommand.h"
#include "games/rooms/cycling/CCTipsControl.h"

namespace cyclingrooms {
namespace {

using C = CCProtocolCommand;

// The selection and page are static and outlive the component, so they need a reset of their own.
const engine::ResetHook resetCCHallControl{&CCHallControl::ResetToDefaults};

template <class Widget>
Widget* Child(engine::GameObject& parent, const char* name) {
    engine::Transform* child = parent.transform().Find(name);
    return child ? child->gameObject().GetComponent<Widget>() : nullptr;
}

// Skips a missing sprite and a name already set, so the frequent repaints touch only sprites that
// change.
void SetSprite(engine::UISprite* sprite, const char* name) {
    if (sprite && sprite->spriteName() != name)
        sprite->SetSpriteName(name);
}

// Returns null for a code without a text, which ShowError then drops without a tip.
const char* RefusalText(std::int32_t result) {
    switch (result) {
        case C::EPT_INROOM_FAIL:
            return "进入房间失败";
        case C::EPT_INROOM_FAIL_NOTEXIST:
            return "房间不存在";
        case C::EPT_INROOM_FAIL_FULL:
            return "房间人数已满";
        case C::EPT_INROOM_FAIL_START:
            return "房间已开始游戏";
        default:
            return nullptr;
    }
}

}  // namespace

std::int32_t CCHallControl::buttonID = -1;
std::int32_t CCHallControl::pageId = 0;
std::int32_t CCHallControl::pageMax = 0;

void CCHallControl::ResetToDefaults() {
    buttonID = -1;
    pageId = 0;
    pageMax = 0;
}

void CCHallControl::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    // The Invoke in BackToApp finds the method by this string, so the two must stay equal.
    table.Add("LoadAppScene", &CCHallControl::LoadAppScene);
}

void CCHallControl::Awake() {
    Instance.Set(this);
}

void CCHallControl::OnDestroy() {
    Instance.Clear(this);
}

void CCHallControl::Start() {
    if (auto* tips = CCTipsControl::Instance.get())
        tips->ShowDataLoading();
}

// Runs on each return to the panel too. Flags and errors left from before are dropped, and the
// selection goes back to the create button on the first page. pageMax stays 0 until DrawRows
// counts the rooms again, and the request timer starts over.
void CCHallControl::OnEnable() {
    refreshRoom = false;
    inRoom = false;
    errorNum = -1;
    refreshTime = 0;
    buttonID = -1;
    lastButtonID = -1;
    pageId = 0;
    lastPageId = 0;
    pageMax = 0;
    SetSprite(btnCreateRoom.get(), kCreateSelectedSprite);
    for (auto& row : roomList5)
        if (row)
            SetSprite(Child<engine::UISprite>(*row, "BgSprite"), kRowSprite);
}

void CCHallControl::Update() {
    RequestRoomsWhenDue();
    // Drawing comes before Keys, because it may clamp the selection that Keys then moves and
    // compares.
    if (refreshRoom) {
        refreshRoom = false;
        DrawRows();
        if (auto* tips = CCTipsControl::Instance.get())
            tips->HideDataLoading();
    }
    if (inRoom) {
        inRoom = false;
        ToRoom();
    }
    Keys();
    ShowError();
}

void CCHallControl::RequestRoomsWhenDue() {
    // Time also adds up without a connection, so if more than 5 s have passed, the request goes
    // out in the first connected frame.
    refreshTime += engine::Time::deltaTime();
    CCClient* client = CCClient::Instance.get();
    if (refreshTime <= kRefreshPeriod || !client || !client->connected())
        return;
    if (auto* tips = CCTipsControl::Instance.get())
        tips->ShowDataLoading();
    // Cleared before the request is sent: an older list no longer takes the loading sign away, and
    // an answer that sets the flag afterwards is not lost.
    refreshRoom = false;
    client->SendRefreshRoomlistMsg(0, 0);
    refreshTime = 0;
}

// Fills the page from the list the client holds now. It is used both for a new list and for a
// change of selection or page, so it must cope with a list that has shrunk or is empty.
void CCHallControl::DrawRows() {
    const auto& rooms = CCClient::roomList;
    const auto n = static_cast<std::int32_t>(rooms.size());
    // The last page counted from 0: 5 rooms give 0, 6 give 1, and 12 give (12 - 1) / 5 = 2.
    pageMax = n < kRows + 1 ? 0 : (n - 1) / kRows;
    // If the list shrank from 12 rooms to 4 while page 2 was open, this goes back to page 0.
    pageId = std::clamp(pageId, 0, pageMax);
    curPageCount = 0;
    for (std::int32_t r = 0; r < kRows; ++r) {
        engine::GameObject* row = roomList5[static_cast<std::size_t>(r)].get();
        if (!row)
            continue;
        // The place in the whole list: row 2 of page 1 shows room 1 * 5 + 2 = 7, if there are more
        // than 7 rooms.
        const std::int32_t k = pageId * kRows + r;
        if (k < n) {
            DrawRoom(*row, r, k, rooms[static_cast<std::size_t>(k)]);
            ++curPageCount;
        }
        row->SetActive(k < n);
    }
    // The selection stays on a row that is shown (the create button on an empty page).
    buttonID = std::min(buttonID, curPageCount - 1);
}

void CCHallControl::DrawRoom(engine::GameObject& row, std::int32_t r, std::int32_t k,
                             const ClientData::CCRoomData& room) {
    row.SetName("Room" + std::to_string(r));
    if (auto* label = Child<engine::UILabel>(row, "RoomID"))
        label->SetText(std::to_string(room.roomid));
    // The name is free text, so it is escaped to keep the label from reading parts of it as
    // markup.
    if (auto* label = Child<engine::UILabel>(row, "RoomName"))
        label->SetText(engine::LabelMarkup::Escape(room.roomname));
    if (auto* label = Child<engine::UILabel>(row, "RoomMode"))
        label->SetText(room.mode == static_cast<std::int32_t>(CCMode::Distance) ? "距离赛" : "时间赛");
    if (auto* label = Child<engine::UILabel>(row, "PeopleCount"))
        label->SetText(std::to_string(room.roomPeoples) + "/" + std::to_string(room.roomMaxPeoples));
    const bool waiting = room.status == 0;
    SetSprite(Child<engine::UISprite>(row, "Status"), waiting ? kWaitingSprite : kRacingSprite);
    engine::Transform* background = row.transform().Find("BgSprite");
    if (auto* button = background ? background->gameObject().GetComponent<CCRoomButton>() : nullptr) {
        // The place in the whole list, not on the page, because SendInRoom looks it up there.
        button->index = k;
        button->SetIsEnabled(waiting);
    }
}

void CCHallControl::Keys() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::A)) {
        if (buttonID >= 0) {
            --buttonID;
            if (buttonID == 0 && pageId > 0)
                --pageId;
            else if (buttonID == 0)
                buttonID = -1;
        }
    } else if (Input::GetKeyDown(KeyCode::D)) {
        // curPageCount comes from the last DrawRows. With no rows it is 0, so -1 < -1 fails and
        // the selection stays on the create button.
        if (buttonID < curPageCount - 1) {
            ++buttonID;
            if (buttonID == kRows - 1 && pageId < pageMax) {
                buttonID = 0;
                ++pageId;
            }
        }
    } else if (Input::GetKeyDown(KeyCode::Space)) {
        if (buttonID == -1) {
            ToCreateRoom();
        } else if (engine::GameObject* row = roomList5[static_cast<std::size_t>(buttonID)].get()) {
            engine::Transform* background = row->transform().Find("BgSprite");
            if (auto* button = background ? background->gameObject().GetComponent<CCRoomButton>() : nullptr)
                SendInRoom(button->index);
        }
    } else if (Input::GetKeyDown(KeyCode::Escape)) {
        DestroyClient();
        engine::SceneManager::LoadScene(kBackScene);
        // The scene is being left, so the selection is not drawn again.
        return;
    }
    if (buttonID != lastButtonID || pageId != lastPageId)
        DrawSelection();
}

void CCHallControl::DrawSelection() {
    if (buttonID == -1) {
        SetSprite(btnCreateRoom.get(), kCreateSelectedSprite);
        for (auto& row : roomList5)
            if (row)
                SetSprite(Child<engine::UISprite>(*row, "BgSprite"), kRowSprite);
    } else {
        SetSprite(btnCreateRoom.get(), kCreateSprite);
        for (std::int32_t r = 0; r < kRows; ++r)
            if (engine::GameObject* row = roomList5[static_cast<std::size_t>(r)].get())
                SetSprite(Child<engine::UISprite>(*row, "BgSprite"),
                          r == buttonID ? kRowSelectedSprite : kRowSprite);
        // Shows a changed page at once from the list already held, without waiting for the server.
        DrawRows();
    }
    // Stored after DrawRows, which may clamp both values; stored earlier, they would differ in the
    // next frame and cause another repaint.
    lastButtonID = buttonID;
    lastPageId = pageId;
}

void CCHallControl::ShowError() {
    if (errorNum == -1)
        return;
    const char* text = RefusalText(errorNum);
    auto* tips = CCTipsControl::Instance.get();
    if (text && tips)
        tips->ShowTips(text);
    // Cleared even when there is no text or no message box, so an old refusal does not turn up
    // later.
    errorNum = -1;
}

void CCHallControl::SendInRoom(std::int32_t index) {
    // The list may have become shorter since the row was drawn.
    if (index < 0 || index >= static_cast<std::int32_t>(CCClient::roomList.size()))
        return;
    if (auto* client = CCClient::Instance.get())
        client->SendInRoomMsg(CCClient::roomList[static_cast<std::size_t>(index)].roomid);
}

void CCHallControl::ToRoom() {
    if (roomView)
        roomView->SetActive(true);
    gameObject().SetActive(false);
}

void CCHallControl::ToCreateRoom() {
    if (createRoomView)
        createRoomView->SetActive(true);
    gameObject().SetActive(false);
}

// At either end of the pages it returns before touching the selection. Otherwise the first row is
// selected, and Keys notices the change in a following Update and draws the page.
void CCHallControl::ChangePage(bool isAdd) {
    if (isAdd && pageId < pageMax)
        ++pageId;
    else if (!isAdd && pageId > 0)
        --pageId;
    else
        return;
    buttonID = 0;
}

void CCHallControl::BackToApp() {
    CCClient* client = CCClient::Instance.get();
    // Without a client this button does nothing, whereas Escape in Keys leaves in any case.
    if (!client)
        return;
    engine::Destroy(client->gameObject());
    Invoke("LoadAppScene", kBackDelay);
}

void CCHallControl::LoadAppScene() {
    // Looks once more by name, in case a client object exists when the delay is over.
    DestroyClient();
    engine::SceneManager::LoadScene(kBackScene);
}

void CCHallControl::DestroyClient() {
    // Relies on the object name that CCInitControl gives the client, not on CCClient::Instance.
    if (engine::GameObject* client = engine::GameObject::Find(CCClient::kObjectName))
        engine::Destroy(client);
}

void CCHallControl::SetSelectState(std::int32_t /*index*/) {}

}  // namespace cyclingrooms
