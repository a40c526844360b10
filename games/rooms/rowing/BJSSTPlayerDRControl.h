#pragma once
// The boats of the rowing family's room race: the player's own boat, the other members' boats,
// and their shared base.

#include "games/rooms/common/BGDRBoatPlayer.h"
#include "games/rooms/common/NetPlayerControl.h"
#include "games/rooms/common/PlayerControl.h"
#include "games/rooms/rowing/BJSSTFamily.h"

namespace rowingrooms {

using BGDRBoatPlayer = rooms::BGDRBoatPlayer;
using BJSSTPlayerDRControl = BJSSTFamily::PlayerControl;
using BJSSTNetPlayerControl = rooms::NetPlayerControl;

}  // namespace rowingrooms

extern template class rooms::PlayerControl<rowingrooms::BJSSTFamily>;
