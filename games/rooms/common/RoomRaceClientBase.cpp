// The connection part of the rowing families' room-race client, instantiated once for both.

#include "games/rooms/common/RoomClientBaseDefinitions.h"
#include "games/rooms/common/RoomRaceMessages.h"

template class rooms::RoomClientBase<rooms::ServerMessage>;
