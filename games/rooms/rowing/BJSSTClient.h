#pragma once
// The rowing family's connection to the room-race server: the shared room-race client with this
// family's statics and screens.

#include "games/rooms/common/RoomRaceClient.h"

namespace rowingrooms {

class BJSSTGlobal;
class BJSSTHallControl;
class BJSSTCreateRoomControl;
class BJSSTRoomControl;
class BJSSTGameControl;
class BJSSTStageDRControl;
class BJSSTBarrageCreate;

struct BJSSTFamily {
    static constexpr const char* kTag = "rowingrooms";
    using Global = BJSSTGlobal;
    using HallControl = BJSSTHallControl;
    using CreateRoomControl = BJSSTCreateRoomControl;
    using RoomControl = BJSSTRoomControl;
    using GameControl = BJSSTGameControl;
    using StageControl = BJSSTStageDRControl;
    using BarrageCreate = BJSSTBarrageCreate;
};

using BJSSTClient = rooms::RoomRaceClient<BJSSTFamily>;

}  // namespace rowingrooms

extern template class rooms::RoomRaceClient<rowingrooms::BJSSTFamily>;
