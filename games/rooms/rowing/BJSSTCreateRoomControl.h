#pragma once
// The create-room panel of the rowing family's lobby.

#include "games/rooms/common/CreateRoomControl.h"
#include "games/rooms/rowing/BJSSTFamily.h"

namespace rowingrooms {

using BJSSTCreateRoomControl = BJSSTFamily::CreateRoomControl;

}  // namespace rowingrooms

extern template class rooms::CreateRoomControl<rowingrooms::BJSSTFamily>;
