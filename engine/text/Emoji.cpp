/*
 * Copies UTF-8 text code point by code point, leaving out those that IsFiltered picks; kept
 * characters go over as their original bytes.
 */
#include "engine/text/Emoji.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace engine::text {
namespace {

bool IsFiltered(UChar32 c) {
    if (!U_IS_BMP(c))
        return true;
    if (c >= 0x2702 && c <= 0x27B0)
        return true;
    const auto type = static_cast<UCharCategory>(u_charType(c));
    return type == U_PRIVATE_USE_CHAR || type == U_UNASSIGNED;
}

}  // namespace

std::string FilterEmoji(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int64_t>(utf8.size());
    for (std::int64_t i = 0; i < length;) {
        const std::int64_t start = i;
        UChar32 c = 0;
        // U8_NEXT moves i past the sequence and makes c negative when it is ill-formed, so each
        // round advances by at least a byte and the loop ends.
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            out += "\xEF\xBF\xBD";  // U+FFFD for the ill-formed sequence
        } else if (!IsFiltered(c)) {
            out.append(utf8.data() + start, static_cast<std::size_t>(i - start));
        }
    }
    return out;
}

}  // namespace engine::text
