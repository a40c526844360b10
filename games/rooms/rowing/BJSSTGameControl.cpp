/*
 * Instantiates the shared race control for the rowing family in this one place, with the family's
 * client, statics, boats and scene control included first for the template bodies to use.
 */
#include "games/rooms/rowing/BJSSTGameControl.h"

#include "games/rooms/common/GameControlDefinitions.h"
#include "games/rooms/rowing/BJSSTClient.h"
#include "games/rooms/rowing/BJSSTGameClient.h"
#include "games/rooms/rowing/BJSSTGlobal.h"
#include "games/rooms/rowing/BJSSTPlayerDRControl.h"
#include "games/rooms/rowing/BJSSTSceneControl.h"
#include "games/rooms/rowing/BJSSTStageDRControl.h"

template class rooms::GameControl<rowingrooms::BJSSTFamily>;
