#pragma once
// The create-room panel of the older rowing family's lobby.

#include "games/rooms/common/CreateRoomControl.h"
#include "games/rooms/olderrowing/BGDRFamily.h"

namespace olderrowing {

using BGDRCreateRoomControl = BGDRFamily::CreateRoomControl;

}  // namespace olderrowing

extern template class rooms::CreateRoomControl<olderrowing::BGDRFamily>;
