#pragma once
// Outside text made safe for a log line: it cannot steer a terminal, break the line or hide what
// follows it, and a long text is cut.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::text {

// The text with every control character (C0, DEL, C1), format character (bidirectional controls,
// zero-width characters) and line or paragraph separator written as \xNN (below U+0080), \uNNNN or
// \UNNNNNNNN, every byte that is no part of well-formed UTF-8 as \xNN, and the backslash as \\. Everything
// else stays, Chinese text included. Past `maxBytes` of the text it stops at a character boundary and ends
// with " … (N bytes in all)".
[[nodiscard]] std::string EscapedForLog(std::string_view text, std::size_t maxBytes);

}  // namespace engine::text
