/*
 * Toggles the panel by its own active flag, whatever the state of its parents.
 */
#include "games/rooms/common/LobbyButtons.h"

namespace rooms {

void ButtonCancelCreateRoom::DoOnClick() {
    if (obj)
        obj->SetActive(!obj->activeSelf());
}

}  // namespace rooms
