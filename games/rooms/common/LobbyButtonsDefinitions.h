/*
 * A click looks up the Instance of one of the family's controls and calls one operation on it;
 * while that Instance is empty the call is skipped. No button keeps a pointer to a control between
 * clicks. Only ButtonFlush has a cycle of its own: a click disables it, and a delayed ResetButton
 * enables it again.
 */
#pragma once
// The members of the lobby's buttons; only the family's source that instantiates them includes
// this.

#include "engine/core/MethodTable.h"
#include "games/rooms/common/CreateRoomControl.h"
#include "games/rooms/common/HallControl.h"
#include "games/rooms/common/LobbyButtons.h"
#include "games/rooms/common/RoomControl.h"
#include "games/rooms/common/SceneControl.h"

namespace rooms {

template <class Family>
void ButtonExit<Family>::DoOnClick() {
    if (auto* scene = Family::SceneControl::Instance.get())
        scene->BackToPlatfrom();
}

template <class Family>
void ButtonCreateRoom<Family>::DoOnClick() {
    if (auto* hall = Family::HallControl::Instance.get())
        hall->ShowCreateRoomView();
}

template <class Family>
void ButtonTarget<Family>::DoOnClick() {
    if (auto* panel = Family::CreateRoomControl::Instance.get())
        panel->CreateRoom(targetMode, targetValue);
}

template <class Family>
void ButtonFlush<Family>::RegisterMethods(engine::MethodTable& table) {
    KelvoButtonBase::RegisterMethods(table);
    // Invoke in DoOnClick names the method by this string, so the two spellings must stay the
    // same.
    table.Add("ResetButton", &ButtonFlush::ResetButton);
}

template <class Family>
void ButtonFlush<Family>::DoOnClick() {
    // A click that arrives during the rest neither asks for the list nor starts a second timer.
    if (!isEnabled())
        return;
    if (auto* hall = Family::HallControl::Instance.get())
        hall->RefreshRoomList();
    // The rest starts even without a hall. With the default interval of 5, a click at 10 s blocks
    // further ones until 15 s.
    SetIsEnabled(false);
    Invoke("ResetButton", interval);
}

template <class Family>
void ButtonFlush<Family>::ResetButton() {
    SetIsEnabled(true);
}

template <class Family>
void ButtonLastPage<Family>::DoOnClick() {
    if (auto* hall = Family::HallControl::Instance.get())
        hall->ChangePage(type == Type::Previous);
}

template <class Family>
void ButtonNextPage<Family>::DoOnClick() {
    if (auto* hall = Family::HallControl::Instance.get())
        hall->ChangePage(type == Type::Next);
}

template <class Family>
void ButtonOutRoom<Family>::DoOnClick() {
    if (auto* room = Family::RoomControl::Instance.get())
        room->SendOutRoom();
}

template <class Family>
void ButtonStartGame<Family>::DoOnClick() {
    if (auto* room = Family::RoomControl::Instance.get())
        room->SendStartGame();
}

}  // namespace rooms
