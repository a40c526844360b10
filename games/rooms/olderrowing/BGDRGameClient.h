#pragma once
// The boat sync of the older rowing family's room race.

#include "games/rooms/common/GameClient.h"
#include "games/rooms/olderrowing/BGDRFamily.h"
#include "games/rooms/olderrowing/BGDRPlayerControl.h"

namespace olderrowing {

using BGDRGameClient = BGDRFamily::GameClient;

}  // namespace olderrowing

extern template class rooms::GameClient<olderrowing::BGDRFamily>;
