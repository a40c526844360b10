/*
 * Compiles the shared race control for this family. The exit button and the HUD reach it through
 * the instance slot of this one class.
 */
#include "games/rooms/olderrowing/BGDRGameControl.h"

#include "games/rooms/common/GameControlDefinitions.h"
#include "games/rooms/olderrowing/BGDRClient.h"
#include "games/rooms/olderrowing/BGDRGameClient.h"
#include "games/rooms/olderrowing/BGDRGlobal.h"
#include "games/rooms/olderrowing/BGDRPlayerControl.h"
#include "games/rooms/olderrowing/BGDRSceneControl.h"
#include "games/rooms/olderrowing/BGDRStageControl.h"

template class rooms::GameControl<olderrowing::BGDRFamily>;
