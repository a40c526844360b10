#pragma once
// The boat sync of the rowing family's room race.

#include "games/rooms/common/GameClient.h"
#include "games/rooms/rowing/BJSSTFamily.h"
#include "games/rooms/rowing/BJSSTPlayerDRControl.h"

namespace rowingrooms {

using BJSSTGameClient = BJSSTFamily::GameClient;

}  // namespace rowingrooms

extern template class rooms::GameClient<rowingrooms::BJSSTFamily>;
