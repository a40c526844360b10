#pragma once
// The room-race protocol's codes under the family's name.

#include "games/rooms/common/ProtocolCommand.h"

namespace rowingrooms {

using BJSSTProtocolCommand = rooms::ProtocolCommand;

}  // namespace rowingrooms
