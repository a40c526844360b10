#pragma once
// The race control of the older rowing family's room race.

#include "games/rooms/common/GameControl.h"
#include "games/rooms/olderrowing/BGDRFamily.h"
#include "games/rooms/olderrowing/BGDRGameClient.h"
#include "games/rooms/olderrowing/BGDRPlayerControl.h"

namespace olderrowing {

using BGDRGameControl = BGDRFamily::GameControl;

}  // namespace olderrowing

extern template class rooms::GameControl<olderrowing::BGDRFamily>;
