#pragma once
// The hall panel of the older rowing family's lobby, and the button of each of its rows.

#include "games/rooms/common/HallControl.h"
#include "games/rooms/olderrowing/BGDRFamily.h"

namespace olderrowing {

using BGDRHallControl = BGDRFamily::HallControl;
using BGDRButtonInRoom = BGDRFamily::ButtonInRoom;

}  // namespace olderrowing

extern template class rooms::HallControl<olderrowing::BGDRFamily>;
extern template class rooms::ButtonInRoom<olderrowing::BGDRFamily>;
