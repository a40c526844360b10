#pragma once
// A rider of a cycling room test: a peer with the cycling client's messages and decoder (link
// games_rooms_cycling).

#include "games/rooms/cycling/CCDecoder.h"
#include "games/rooms/cycling/CCMessages.h"
#include "tests/support/gameserver/ProtocolPeer.h"

namespace engine::testing {

using CyclingPeer = ProtocolPeer<cyclingrooms::CCServerMessage, &cyclingrooms::ReadCCServerMessage>;

}  // namespace engine::testing
