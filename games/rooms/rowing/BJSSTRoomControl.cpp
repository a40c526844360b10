#include "games/rooms/rowing/BJSSTRoomControl.h"

namespace rowingrooms {

void BJSSTRoomControl::Awake() {
    Instance.Set(this);
}

void BJSSTRoomControl::OnDestroy() {
    Instance.Clear(this);
}

void BJSSTRoomControl::OutRoomSuccess() {
    outRoom = true;
}

}  // namespace rowingrooms
