#pragma once
// The partner-world client's reader of server messages: one reader per row of the server's table,
// each taking its fields in order and in full (a wrapped body whole, then apart at the record's
// offsets). A wrapped body over kMaxBodyBytes, or one whose records do not take exactly its size,
// and a notice byte count that is negative or odd lose the framing; a code outside the table has
// no fields.

#include <cstdint>
#include <optional>

#include "games/online/partner/PartnerMessages.h"
#include "net/FieldReader.h"

namespace partner {

inline constexpr std::int32_t kMaxBodyBytes = 1024 * 1024;
inline constexpr std::int32_t kRedPacketBytes = 22;

// The fields of the message whose code was just read.
[[nodiscard]] std::optional<ServerMessage> DecodeServerMessage(std::int32_t code, net::FieldReader& fields);
// The command code of a decoded message.
[[nodiscard]] std::int32_t CodeOf(const ServerMessage& message);
// One whole message, its code first (recorded streams, the fuzz target, the benchmark).
[[nodiscard]] std::optional<ServerMessage> ReadServerMessage(net::FieldReader& fields);

}  // namespace partner
