#pragma once
// The rowing family's connection to the room-race server: the shared room-race client with this
// family's statics and screens.

#include "games/rooms/common/RoomRaceClient.h"
#include "games/rooms/rowing/BJSSTFamily.h"

namespace rowingrooms {

using BJSSTClient = BJSSTFamily::Client;

}  // namespace rowingrooms

extern template class rooms::RoomRaceClient<rowingrooms::BJSSTFamily>;
