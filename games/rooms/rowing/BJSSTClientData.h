#pragma once
// The room-race records under the family's names.

#include "games/rooms/common/RoomRaceRecords.h"

namespace rowingrooms {

struct BJSSTClientData {
    using BJSSTRoomData = rooms::RoomData;
    using BJSSTRoomPlayer = rooms::RoomPlayer;
    using BJSSTUserData = rooms::UserData;

    BJSSTClientData() = delete;
};

}  // namespace rowingrooms
