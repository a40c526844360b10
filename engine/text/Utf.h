#pragma once
// UTF-8 text and its UTF-16 view. The application keeps every text as UTF-8; lengths and
// "first N characters" count UTF-16 code units, because that is how the screens, the hint labels
// and the game protocols measure a text. An ill-formed UTF-8 sequence converts and counts as
// U+FFFD; Left and Trim return slices of the original bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::text {

[[nodiscard]] std::u16string ToUtf16(std::string_view utf8);
[[nodiscard]] std::string ToUtf8(std::u16string_view utf16);

// Number of UTF-16 code units of the text (a character outside the Basic Multilingual Plane counts 2).
[[nodiscard]] std::size_t Utf16Length(std::string_view utf8);

// The first `units` UTF-16 code units of the text. A surrogate pair is never cut in half: when the
// limit falls inside one, that character is left out.
[[nodiscard]] std::string Left(std::string_view utf8, std::size_t units);

// The text without leading and trailing white space (Unicode White_Space: blanks, tabs, line
// breaks, no-break and ideographic spaces).
[[nodiscard]] std::string Trim(std::string_view utf8);

}  // namespace engine::text
