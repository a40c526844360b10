#pragma once
// The race control of the rowing family's room race.

#include "games/rooms/common/GameControl.h"
#include "games/rooms/rowing/BJSSTFamily.h"
#include "games/rooms/rowing/BJSSTGameClient.h"
#include "games/rooms/rowing/BJSSTPlayerDRControl.h"

namespace rowingrooms {

using BJSSTGameControl = BJSSTFamily::GameControl;

}  // namespace rowingrooms

extern template class rooms::GameControl<rowingrooms::BJSSTFamily>;
