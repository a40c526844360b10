/*
 * Compiles the shared hall panel and its row button for this family; other sources that include
 * the header link to these copies.
 */
#include "games/rooms/olderrowing/BGDRHallControl.h"

#include "games/rooms/common/HallControlDefinitions.h"
#include "games/rooms/olderrowing/BGDRClient.h"
#include "games/rooms/olderrowing/BGDRGlobal.h"
#include "games/rooms/olderrowing/BGDRSceneControl.h"

template class rooms::HallControl<olderrowing::BGDRFamily>;
template class rooms::ButtonInRoom<olderrowing::BGDRFamily>;
