/*
 * Compiles the shared own-boat control once for the older rowing family.
 */
#include "games/rooms/olderrowing/BGDRPlayerControl.h"

#include "games/rooms/common/PlayerControlDefinitions.h"
#include "games/rooms/olderrowing/BGDRGlobal.h"

template class rooms::PlayerControl<olderrowing::BGDRFamily>;
