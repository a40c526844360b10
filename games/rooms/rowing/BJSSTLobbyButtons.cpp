/*
 * Instantiates the eight shared lobby buttons for the rowing family. The panels and scene control
 * they work with are included first, so that the template bodies see complete types. A button
 * added here needs its extern line in the header too.
 */
#include "games/rooms/rowing/BJSSTLobbyButtons.h"

#include "games/rooms/common/LobbyButtonsDefinitions.h"
#include "games/rooms/rowing/BJSSTCreateRoomControl.h"
#include "games/rooms/rowing/BJSSTHallControl.h"
#include "games/rooms/rowing/BJSSTRoomControl.h"
#include "games/rooms/rowing/BJSSTSceneControl.h"

template class rooms::ButtonExit<rowingrooms::BJSSTFamily>;
template class rooms::ButtonCreateRoom<rowingrooms::BJSSTFamily>;
template class rooms::ButtonTarget<rowingrooms::BJSSTFamily>;
template class rooms::ButtonFlush<rowingrooms::BJSSTFamily>;
template class rooms::ButtonLastPage<rowingrooms::BJSSTFamily>;
template class rooms::ButtonNextPage<rowingrooms::BJSSTFamily>;
template class rooms::ButtonOutRoom<rowingrooms::BJSSTFamily>;
template class rooms::ButtonStartGame<rowingrooms::BJSSTFamily>;
