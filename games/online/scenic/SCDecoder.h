#pragma once
// The scenic-ride client's reader of server messages: one reader per row of the server's table,
// each taking its fields in order and in full (a wrapped body whole, then apart). A code the table
// does not list has no fields. A message that cannot be read whole gives none, and the reader tells
// why (the connection ended, or the framing is lost).
//
// Bounds beyond the shared ones: a wrapped body over 1 MiB, a negative rider count, or a body
// whose bytes differ from what its records take loses the framing.

#include <cstdint>
#include <optional>

#include "games/online/scenic/SCMessages.h"
#include "net/FieldReader.h"

namespace scenic {

inline constexpr std::int32_t kMaxWrappedBytes = 1024 * 1024;

// The fields of the message whose code was just read.
[[nodiscard]] std::optional<ServerMessage> DecodeServerMessage(std::int32_t code, net::FieldReader& fields);
// One whole message, its code first (recorded streams, the fuzz target, the benchmark).
[[nodiscard]] std::optional<ServerMessage> ReadServerMessage(net::FieldReader& fields);

}  // namespace scenic
