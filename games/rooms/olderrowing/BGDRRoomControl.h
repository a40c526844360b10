#pragma once
// The room panel of the older rowing family's lobby.

#include "games/rooms/common/RoomControl.h"
#include "games/rooms/olderrowing/BGDRFamily.h"

namespace olderrowing {

using BGDRRoomControl = BGDRFamily::RoomControl;

}  // namespace olderrowing

extern template class rooms::RoomControl<olderrowing::BGDRFamily>;
