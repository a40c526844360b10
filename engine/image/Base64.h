#pragma once
// Standard Base64 (RFC 4648 alphabet with "=" padding), as pictures arrive embedded in texts.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Base64 {
public:
    // The decoded bytes; white space is skipped. None (and a log line) for a text that is not
    // Base64: a character outside the alphabet, misplaced padding or a length that does not fill
    // whole groups of four characters.
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace engine
