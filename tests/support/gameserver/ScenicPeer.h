#pragma once
// A second rider of a scenic-ride test: a peer with the scenic client's messages and decoder.

#include "games/online/scenic/SCDecoder.h"
#include "games/online/scenic/SCMessages.h"
#include "tests/support/gameserver/ProtocolPeer.h"

namespace engine::testing {

using ScenicPeer = ProtocolPeer<scenic::ServerMessage, &scenic::ReadServerMessage>;

}  // namespace engine::testing
