/*
 * Passes clicks on the two room buttons to the current CCRoomControl, and does nothing while there
 * is none.
 */
#include "games/rooms/cycling/CCRoomButtons.h"

#include "games/rooms/cycling/CCRoomControl.h"

namespace cyclingrooms {

void CCStartGameButton::DoOnClick() {
    if (auto* room = CCRoomControl::Instance.get())
        room->StartRoom();
}

void CCOutRoomButton::DoOnClick() {
    if (auto* room = CCRoomControl::Instance.get())
        room->OutRoom();
}

}  // namespace cyclingrooms
