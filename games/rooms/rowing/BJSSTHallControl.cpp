#include "games/rooms/rowing/BJSSTHallControl.h"

namespace rowingrooms {

void BJSSTHallControl::Awake() {
    Instance.Set(this);
}

void BJSSTHallControl::OnDestroy() {
    Instance.Clear(this);
}

void BJSSTHallControl::UpdateRoomInfo() {
    updateRooms = true;
    page = 0;
}

void BJSSTHallControl::InRoomSuccess() {
    toRoom = true;
}

}  // namespace rowingrooms
