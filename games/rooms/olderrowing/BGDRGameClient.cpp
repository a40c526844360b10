/*
 * Compiles the shared boat sync for this family, once, with the player and stage types it works
 * on.
 */
#include "games/rooms/olderrowing/BGDRGameClient.h"

#include "games/rooms/common/GameClientDefinitions.h"
#include "games/rooms/olderrowing/BGDRClient.h"
#include "games/rooms/olderrowing/BGDRGlobal.h"
#include "games/rooms/olderrowing/BGDRPlayerControl.h"
#include "games/rooms/olderrowing/BGDRStageControl.h"

template class rooms::GameClient<olderrowing::BGDRFamily>;
