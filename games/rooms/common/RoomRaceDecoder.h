#pragma once
// The room-race client's reader of server messages: one reader per command of the server's
// table, each taking the fields in order and in full (a wrapped body whole, then apart). A code
// the table does not list has no fields. A message that cannot be read whole gives none, and the
// reader tells why (the connection ended, or the framing is lost).

#include <cstdint>
#include <optional>

#include "games/rooms/common/RoomRaceMessages.h"
#include "net/FieldReader.h"

namespace rooms {

// The fields of the message whose code was just read.
[[nodiscard]] std::optional<ServerMessage> DecodeServerMessage(std::int32_t code, net::FieldReader& fields);
// One whole message, its code first (recorded streams, the fuzz target, the benchmark).
[[nodiscard]] std::optional<ServerMessage> ReadServerMessage(net::FieldReader& fields);

}  // namespace rooms
