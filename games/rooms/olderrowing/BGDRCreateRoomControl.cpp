/*
 * Compiles the shared create-room panel for this family; other units link to this copy.
 */
#include "games/rooms/olderrowing/BGDRCreateRoomControl.h"

#include "games/rooms/common/CreateRoomControlDefinitions.h"
#include "games/rooms/olderrowing/BGDRClient.h"
#include "games/rooms/olderrowing/BGDRGlobal.h"
#include "games/rooms/olderrowing/BGDRSceneControl.h"

template class rooms::CreateRoomControl<olderrowing::BGDRFamily>;
