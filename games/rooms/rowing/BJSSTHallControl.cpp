/*
 * Instantiates the rowing lobby's hall panel and its row button together, matching the two extern
 * declarations in the header.
 */
#include "games/rooms/rowing/BJSSTHallControl.h"

#include "games/rooms/common/HallControlDefinitions.h"
#include "games/rooms/rowing/BJSSTClient.h"
#include "games/rooms/rowing/BJSSTGlobal.h"
#include "games/rooms/rowing/BJSSTSceneControl.h"

template class rooms::HallControl<rowingrooms::BJSSTFamily>;
template class rooms::ButtonInRoom<rowingrooms::BJSSTFamily>;
