#pragma once
// The cycling client's reader of server messages: one reader per command of the server's table,
// each taking the fields in order and in full (a wrapped body whole, then apart, and exactly its
// record's length). A code the table does not list has no fields. A message that cannot be read
// whole gives none, and the reader tells why (the connection ended, or the framing is lost).
//
// On receipt the race times of 1011 and 10121 are moved 4 s back and never below 0.

#include <cstdint>
#include <optional>

#include "games/rooms/cycling/CCMessages.h"
#include "net/FieldReader.h"

namespace cyclingrooms {

// The server counts 4 s of start sequence into the race times it sends.
constexpr float kServerTimeOffset = 4.0f;

// The fields of the message whose code was just read.
[[nodiscard]] std::optional<CCServerMessage> DecodeCCServerMessage(std::int32_t code,
                                                                   net::FieldReader& fields);
// One whole message, its code first (recorded streams, the fuzz target, the benchmark).
[[nodiscard]] std::optional<CCServerMessage> ReadCCServerMessage(net::FieldReader& fields);

}  // namespace cyclingrooms
