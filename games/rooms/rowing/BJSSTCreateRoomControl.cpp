/*
 * Instantiates the shared create-room panel for the rowing family once; the header's extern
 * declaration stops including files repeating it.
 */
#include "games/rooms/rowing/BJSSTCreateRoomControl.h"

#include "games/rooms/common/CreateRoomControlDefinitions.h"
#include "games/rooms/rowing/BJSSTClient.h"
#include "games/rooms/rowing/BJSSTGlobal.h"
#include "games/rooms/rowing/BJSSTSceneControl.h"

template class rooms::CreateRoomControl<rowingrooms::BJSSTFamily>;
