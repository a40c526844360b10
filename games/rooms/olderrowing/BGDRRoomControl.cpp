/*
 * Compiles the shared room panel for this family, with the client, statics and scene control it
 * works with.
 */
#include "games/rooms/olderrowing/BGDRRoomControl.h"

#include "games/rooms/common/RoomControlDefinitions.h"
#include "games/rooms/olderrowing/BGDRClient.h"
#include "games/rooms/olderrowing/BGDRGlobal.h"
#include "games/rooms/olderrowing/BGDRSceneControl.h"

template class rooms::RoomControl<olderrowing::BGDRFamily>;
