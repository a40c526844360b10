#pragma once
// Culture-independent number texts: a point as the decimal separator, no digit grouping, the
// digits the screens and the back-end forms expect whatever the machine's locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::text {

enum class HexCase { Lower, Upper };

// `decimals` fixed decimals ("f0" to "f3"): rounded to nearest, an exact half away from zero
// (2.5 gives "3", 0.125 with two decimals "0.13"). A result of zero carries no minus sign.
// Not-a-number and infinities read "NaN", "Infinity" and "-Infinity".
[[nodiscard]] std::string Fixed(double value, int decimals);

// The shortest plain decimal text that reads back as the same 32-bit float: no exponent, no
// trailing zeros, no point for whole values ("750", "1.5", "0.1"). Zero is "0".
[[nodiscard]] std::string Shortest(float value);

// The general text of a 32-bit float: at most 7 significant digits, no trailing zeros ("72",
// "68.33789"); magnitudes from 1E+07 up and below 1E-04 take an exponent ("1E+07", "1E-05").
[[nodiscard]] std::string General(float value);

// At least `digits` digits, padded with leading zeros after any minus sign (5 with 2 gives "05").
[[nodiscard]] std::string Padded(long long value, int digits);

// Hexadecimal with at least `digits` digits. A negative 32-bit value converted to the argument
// type reads as its two's complement ("ffffffff" for -1), as the device codes are shown.
[[nodiscard]] std::string Hex(std::uint32_t value, int digits, HexCase letters = HexCase::Lower);

// "True" or "False".
[[nodiscard]] std::string Bool(bool value);

// A decimal 32-bit integer with an optional sign, surrounded by optional white space. Anything
// else (empty, other characters, out of range) is no number.
[[nodiscard]] std::optional<int> TryParseInt(std::string_view text);
[[nodiscard]] int ParseInt(std::string_view text, int fallback);

// A decimal fraction with an optional sign and exponent ("-1.5", "2", ".5", "1e3"), surrounded by
// optional white space. Infinities, not-a-number and out-of-range values are no number.
[[nodiscard]] std::optional<float> TryParseFloat(std::string_view text);
[[nodiscard]] float ParseFloat(std::string_view text, float fallback);

}  // namespace engine::text
