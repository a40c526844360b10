#pragma once
// The hall panel of the rowing family's lobby, and the button of each of its rows.

#include "games/rooms/common/HallControl.h"
#include "games/rooms/rowing/BJSSTFamily.h"

namespace rowingrooms {

using BJSSTHallControl = BJSSTFamily::HallControl;
using BJSSTButtonInRoom = BJSSTFamily::ButtonInRoom;

}  // namespace rowingrooms

extern template class rooms::HallControl<rowingrooms::BJSSTFamily>;
extern template class rooms::ButtonInRoom<rowingrooms::BJSSTFamily>;
