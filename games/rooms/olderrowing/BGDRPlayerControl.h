#pragma once
// The boats of the older rowing family's room race: the player's own boat, the other members' boats,
// and their shared base.

#include "games/rooms/common/BGDRBoatPlayer.h"
#include "games/rooms/common/NetPlayerControl.h"
#include "games/rooms/common/PlayerControl.h"
#include "games/rooms/olderrowing/BGDRFamily.h"

namespace olderrowing {

using BGDRBoatPlayer = rooms::BGDRBoatPlayer;
using BGDRPlayerControl = BGDRFamily::PlayerControl;
using BGDRNetPlayerControl = rooms::NetPlayerControl;

}  // namespace olderrowing

extern template class rooms::PlayerControl<olderrowing::BGDRFamily>;
