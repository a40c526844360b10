#pragma once
// The room panel of the rowing family's lobby.

#include "games/rooms/common/RoomControl.h"
#include "games/rooms/rowing/BJSSTFamily.h"

namespace rowingrooms {

using BJSSTRoomControl = BJSSTFamily::RoomControl;

}  // namespace rowingrooms

extern template class rooms::RoomControl<rowingrooms::BJSSTFamily>;
