#pragma once
// The second rower of a room-race test: a peer with the room-race client's messages and decoder.

#include "games/rooms/common/RoomRaceDecoder.h"
#include "games/rooms/common/RoomRaceMessages.h"
#include "tests/support/gameserver/ProtocolPeer.h"

namespace engine::testing {

using RoomRacePeer = ProtocolPeer<rooms::ServerMessage, &rooms::ReadServerMessage>;

}  // namespace engine::testing
