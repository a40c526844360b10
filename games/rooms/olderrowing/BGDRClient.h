#pragma once
// The older rowing family's connection to the room-race server: the shared room-race client with this
// family's statics and screens.

#include "games/rooms/common/RoomRaceClient.h"
#include "games/rooms/olderrowing/BGDRFamily.h"

namespace olderrowing {

using BGDRClient = BGDRFamily::Client;

}  // namespace olderrowing

extern template class rooms::RoomRaceClient<olderrowing::BGDRFamily>;
