/*
 * Passes each click on to the one live hall or message box object, which decides what happens. If
 * that object does not exist, the click is dropped.
 */
#include "games/rooms/cycling/CCHallButtons.h"

#include "games/rooms/cycling/CCHallControl.h"
#include "games/rooms/cycling/CCTipsControl.h"

namespace cyclingrooms {

void CCRoomButton::DoOnClick() {
    // The index dates from the last drawing of the row, so SendInRoom checks it against the
    // current list.
    if (auto* hall = CCHallControl::Instance.get())
        hall->SendInRoom(index);
}

void CCButtonPage::DoOnClick() {
    if (auto* hall = CCHallControl::Instance.get())
        hall->ChangePage(isAdd);
}

void CCToCreateRoomButton::DoOnClick() {
    if (auto* hall = CCHallControl::Instance.get())
        hall->ToCreateRoom();
}

void CCHallBackButton::DoOnClick() {
    if (auto* hall = CCHallControl::Instance.get())
        hall->BackToApp();
}

void CCCloseTipButton::DoOnClick() {
    if (auto* tips = CCTipsControl::Instance.get())
        tips->HideTips();
}

}  // namespace cyclingrooms
