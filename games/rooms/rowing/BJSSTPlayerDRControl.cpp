/*
 * Instantiates the shared player boat for the rowing family once.
 */
#include "games/rooms/rowing/BJSSTPlayerDRControl.h"

#include "games/rooms/common/PlayerControlDefinitions.h"
#include "games/rooms/rowing/BJSSTGlobal.h"

template class rooms::PlayerControl<rowingrooms::BJSSTFamily>;
