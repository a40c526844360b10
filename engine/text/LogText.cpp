/*
 * Walks UTF-8 text one code point at a time and writes each either as it stands or as a backslash
 * escape whose length follows from its value. Doubling the backslash lets a reader tell an escape
 * written here from the same letters in the input.
 */
#include "engine/text/LogText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <array>
#include <cstdint>

namespace engine::text {
namespace {

bool MustEscape(UChar32 c) {
    switch (u_charType(c)) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR:
            return true;
        default:
            return false;
    }
}

void AppendHex(std::string& out, const char* prefix, std::uint32_t value, int digits) {
    constexpr std::array<char, 16> kDigits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                              '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    out += prefix;
    // The highest digit comes first: 0x1b with 2 digits shifts by 4, then by 0, and gives "1b".
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 0xF];
}

}  // namespace

std::string EscapedForLog(std::string_view text, std::size_t maxBytes) {
    std::string out;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int64_t>(text.size());
    std::int64_t i = 0;
    // The limit counts bytes read, not written, and is tested before each character, so the last
    // one may reach past it: with a limit of 4, two three-byte characters are both taken.
    while (i < length && static_cast<std::size_t>(i) < maxBytes) {
        const std::int64_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            // Each byte of an ill-formed sequence on its own.
            for (std::int64_t b = start; b < i; ++b) AppendHex(out, "\\x", bytes[b], 2);
        } else if (c == '\\') {
            out += "\\\\";
        } else if (!MustEscape(c)) {
            out.append(text.data() + start, static_cast<std::size_t>(i - start));
        } else if (c < 0x80) {
            AppendHex(out, "\\x", static_cast<std::uint32_t>(c), 2);
        } else if (c <= 0xFFFF) {
            AppendHex(out, "\\u", static_cast<std::uint32_t>(c), 4);
        } else {
            AppendHex(out, "\\U", static_cast<std::uint32_t>(c), 8);
        }
    }
    if (i < length)
        out += " … (" + std::to_string(text.size()) + " bytes in all)";
    return out;
}

}  // namespace engine::text
