#pragma once
// The bytes of one game-server message or of one of its fields.

#include <cstdint>
#include <vector>

namespace net {

using Bytes = std::vector<std::uint8_t>;

}  // namespace net
