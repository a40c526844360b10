#pragma once
// A filter of emoji and of other characters that a store limited to the Basic Multilingual Plane
// and to assigned characters cannot keep.

#include <string>
#include <string_view>

namespace engine::text {

// Removes every character outside the Basic Multilingual Plane (each is a UTF-16 surrogate pair,
// which covers most emoji), every private-use character, every code point that ICU's tables list
// as unassigned, and every character from U+2702 to U+27B0 (the dingbats). Everything else,
// Chinese text included, stays in its order. Ill-formed UTF-8 reads as U+FFFD, which stays.
[[nodiscard]] std::string FilterEmoji(std::string_view utf8);

}  // namespace engine::text
