#pragma once
// The race control of the rowing family's room race.

#include "games/rooms/common/GameControl.h"
#include "games/rooms/rowing/BJSSTFamily.h"

namespace rowingrooms {

using BJSSTGameControl = BJSSTFamily::GameControl;

}  // namespace rowingrooms

extern template class rooms::GameControl<rowingrooms::BJSSTFamily>;
