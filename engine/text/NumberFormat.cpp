#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

namespace engine::text {
namespace {

constexpr int kMaxDecimals = 15;

std::string NonFinite(double value) {
    if (std::isnan(value))
        return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// "-0", "-0.00" and the like read as plain zero.
void DropNegativeZero(std::string& text) {
    if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos) {
        text.erase(0, 1);
    }
}

// True when value × scale is exactly representable and lies exactly halfway between two integers;
// printf rounds such ties to even, the screens round them away from zero.
bool IsExactHalf(double value, double scale, double scaled) {
    if (std::fma(value, scale, -scaled) != 0)
        return false;
    const double magnitude = std::fabs(scaled);
    return magnitude - std::floor(magnitude) == 0.5;
}

// The digits of a whole number of 10^-decimals units, with the decimal point put in.
std::string ScaledDigits(double units, int decimals) {
    std::string digits = std::to_string(static_cast<unsigned long long>(std::fabs(units)));
    if (digits.size() <= static_cast<std::size_t>(decimals)) {
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    }
    if (decimals > 0)
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
    return units < 0 ? "-" + digits : digits;
}

// The text as printf in the "C" locale writes it, whatever the process's locale: to_chars never
// reads the locale. A finite double with at most 15 decimals fits the buffer.
std::string Formatted(double value, std::chars_format format, int precision) {
    std::array<char, 512> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    return result.ec == std::errc() ? std::string(buffer.data(), result.ptr) : std::string();
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// ASCII white space only: the C library's test follows the locale.
std::string_view TrimAsciiSpace(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The number text without its white space and a leading plus sign; empty when the plus sign is
// not followed by a digit or a point (from_chars would accept "+-1" after the plus is removed).
std::string_view NumberBody(std::string_view text) {
    text = TrimAsciiSpace(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || !(IsAsciiDigit(text.front()) || text.front() == '.')) {
            return {};
        }
    }
    return text;
}

template <class T>
std::optional<T> ParseExact(std::string_view body, T value) {
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (body.empty() || error != std::errc() || end != body.data() + body.size())
        return std::nullopt;
    return value;
}

}  // namespace

std::string Fixed(double value, int decimals) {
    if (!std::isfinite(value))
        return NonFinite(value);
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    std::string text;
    if (std::isfinite(scaled) && IsExactHalf(value, scale, scaled)) {
        text = ScaledDigits(std::trunc(scaled) + std::copysign(1.0, scaled), decimals);
    } else {
        text = Formatted(value, std::chars_format::fixed, decimals);
    }
    DropNegativeZero(text);
    return text;
}

std::string Shortest(float value) {
    if (!std::isfinite(value))
        return NonFinite(value);
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    std::string text(buffer.data(), result.ptr);
    DropNegativeZero(text);
    return text;
}

std::string General(float value) {
    if (!std::isfinite(value))
        return NonFinite(value);
    std::string text = Formatted(static_cast<double>(value), std::chars_format::general, 7);
    std::replace(text.begin(), text.end(), 'e', 'E');
    DropNegativeZero(text);
    return text;
}

std::string Padded(long long value, int digits) {
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string text = std::to_string(magnitude);
    if (text.size() < static_cast<std::size_t>(std::max(digits, 0))) {
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    }
    return value < 0 ? "-" + text : text;
}

std::string Hex(std::uint32_t value, int digits, HexCase letters) {
    std::array<char, 16> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, 16);
    std::string text(buffer.data(), result.ptr);
    if (letters == HexCase::Upper) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    }
    if (text.size() < static_cast<std::size_t>(std::max(digits, 0))) {
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    }
    return text;
}

std::string Bool(bool value) {
    return value ? "True" : "False";
}

std::optional<int> TryParseInt(std::string_view text) {
    return ParseExact(NumberBody(text), 0);
}

int ParseInt(std::string_view text, int fallback) {
    return TryParseInt(text).value_or(fallback);
}

std::optional<float> TryParseFloat(std::string_view text) {
    const std::optional<float> value = ParseExact(NumberBody(text), 0.0f);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

float ParseFloat(std::string_view text, float fallback) {
    return TryParseFloat(text).value_or(fallback);
}

}  // namespace engine::text
