/*
 * Compiles the shared room panel code for this family once, matching the header's extern
 * declaration.
 */
#include "games/rooms/rowing/BJSSTRoomControl.h"

#include "games/rooms/common/RoomControlDefinitions.h"
#include "games/rooms/rowing/BJSSTClient.h"
#include "games/rooms/rowing/BJSSTGlobal.h"
#include "games/rooms/rowing/BJSSTSceneControl.h"

template class rooms::RoomControl<rowingrooms::BJSSTFamily>;
