/*
 * Compiles the shared lobby buttons for the older rowing family, so that their code exists once in
 * the program.
 */
#include "games/rooms/olderrowing/BGDRLobbyButtons.h"

#include "games/rooms/common/LobbyButtonsDefinitions.h"
#include "games/rooms/olderrowing/BGDRCreateRoomControl.h"
#include "games/rooms/olderrowing/BGDRHallControl.h"
#include "games/rooms/olderrowing/BGDRRoomControl.h"
#include "games/rooms/olderrowing/BGDRSceneControl.h"

// The cancel button has no line in this list because its class is not a template over the family.
template class rooms::ButtonExit<olderrowing::BGDRFamily>;
template class rooms::ButtonCreateRoom<olderrowing::BGDRFamily>;
template class rooms::ButtonTarget<olderrowing::BGDRFamily>;
template class rooms::ButtonFlush<olderrowing::BGDRFamily>;
template class rooms::ButtonLastPage<olderrowing::BGDRFamily>;
template class rooms::ButtonNextPage<olderrowing::BGDRFamily>;
template class rooms::ButtonOutRoom<olderrowing::BGDRFamily>;
template class rooms::ButtonStartGame<olderrowing::BGDRFamily>;
