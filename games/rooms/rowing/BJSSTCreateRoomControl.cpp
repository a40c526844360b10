#include "games/rooms/rowing/BJSSTCreateRoomControl.h"

#include "games/rooms/rowing/BJSSTGlobal.h"

namespace rowingrooms {

void BJSSTCreateRoomControl::Awake() {
    Instance.Set(this);
}

void BJSSTCreateRoomControl::OnDestroy() {
    Instance.Clear(this);
}

void BJSSTCreateRoomControl::CreateRoomSuccess(std::int32_t roomid) {
    BJSSTGlobal::RememberRoom(roomid);
    toRoom = true;
}

}  // namespace rowingrooms
