/*
 * Converts between UTF-8 and UTF-16 with ICU, and measures, cuts and trims UTF-8 text. Lengths
 * count UTF-16 units, so a character outside the Basic Multilingual Plane counts as two, while
 * cuts fall only between code points. Ill-formed input is measured as U+FFFD, but Left and Trim
 * return the original bytes.
 */
#include "engine/text/Utf.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace engine::text {
namespace {

constexpr UChar32 kReplacement = 0xFFFD;

// Reads the code point at `pos` and advances past it; an ill-formed sequence reads as U+FFFD.
UChar32 NextCodePoint(std::string_view utf8, std::size_t& pos) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int64_t>(utf8.size());
    auto i = static_cast<std::int64_t>(pos);
    UChar32 c = 0;
    U8_NEXT(bytes, i, length, c);
    pos = static_cast<std::size_t>(i);
    return c < 0 ? kReplacement : c;
}

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
    // Every UTF-8 sequence yields at most as many UTF-16 units as it has bytes.
    std::u16string out(utf8.size(), u'\0');
    std::int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(out.data(), static_cast<std::int32_t>(out.size()), &length, utf8.data(),
                         static_cast<std::int32_t>(utf8.size()), kReplacement, nullptr, &status);
    // ASCII text fills the buffer to its last unit and leaves no room for a terminator; ICU
    // reports that as a warning, which U_SUCCESS accepts. A real failure gives an empty text.
    out.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    return out;
}

std::string ToUtf8(std::u16string_view utf16) {
    // Every UTF-16 unit yields at most three UTF-8 bytes (a pair yields four for two units).
    std::string out(utf16.size() * 3, '\0');
    std::int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(out.data(), static_cast<std::int32_t>(out.size()), &length, utf16.data(),
                       static_cast<std::int32_t>(utf16.size()), kReplacement, nullptr, &status);
    out.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    return out;
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t pos = 0; pos < utf8.size();) units += U16_LENGTH(NextCodePoint(utf8, pos));
    return units;
}

std::string Left(std::string_view utf8, std::size_t units) {
    std::size_t taken = 0;
    std::size_t end = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        taken += U16_LENGTH(NextCodePoint(utf8, pos));
        // A character that would straddle the limit is left out whole: "a" followed by a two-unit
        // emoji, cut to 2 units, gives "a".
        if (taken > units)
            break;
        end = pos;
    }
    return std::string(utf8.substr(0, end));
}

std::string Trim(std::string_view utf8) {
    // begin is set once, at the first character that is not white space, and end moves behind each
    // such character, so inner spaces stay: " a b " gives begin 1 and end 4.
    std::size_t begin = std::string_view::npos;
    std::size_t end = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        if (u_isUWhiteSpace(NextCodePoint(utf8, pos)))
            continue;
        if (begin == std::string_view::npos)
            begin = start;
        end = pos;
    }
    // Still unset when the text is empty or all white space.
    if (begin == std::string_view::npos)
        return {};
    return std::string(utf8.substr(begin, end - begin));
}

}  // namespace engine::text
