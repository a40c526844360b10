/*
 * Converts colours between float channels, bytes and hex text, and does arithmetic on the float
 * form. Hex text passes through Color32 in both directions, so parsing and printing share the byte
 * conversions at the top. The arithmetic does not clamp; channels are limited only when they
 * become bytes.
 */
#include "engine/math/Color.h"

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Clamping first keeps the result within a byte. For example 0.5 scales to 127.5, a half that
// rounds to the even 128; a NaN channel becomes 0.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.f));
}

float FromByte(std::uint8_t channel) {
    return static_cast<float>(channel) / 255.f;
}

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

// The byte spelled by the two hex digits at text[index].
std::optional<std::uint8_t> HexByte(std::string_view text, std::size_t index) {
    // Reads two characters, so the caller must pass an index with another character after it.
    const auto high = HexDigit(text[index]);
    const auto low = HexDigit(text[index + 1]);
    if (!high || !low) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(*high * 16 + *low);
}

}  // namespace

Color32::Color32(const Color& color)
    : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

Color::Color(const Color32& color)
    : r(FromByte(color.r)), g(FromByte(color.g)), b(FromByte(color.b)), a(FromByte(color.a)) {}

Color Color::Lerp(const Color& a, const Color& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
    }
    // These lengths guarantee whole digit pairs and at most four bytes for the loop below.
    if (text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }
    // Alpha starts at 255, so six digits give an opaque colour.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 < text.size(); ++i) {
        const auto byte = HexByte(text, i * 2);
        if (!byte) {
            return std::nullopt;
        }
        bytes[i] = *byte;
    }
    return Color(Color32(bytes[0], bytes[1], bytes[2], bytes[3]));
}

std::string Color::ToHex() const {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const Color32 bytes(*this);
    std::string text;
    for (const std::uint8_t channel : {bytes.r, bytes.g, bytes.b}) {
        // The high four bits come first: 165 is 10 * 16 + 5 and prints as A5.
        text += kDigits[channel >> 4];
        text += kDigits[channel & 0x0F];
    }
    return text;
}

Color operator+(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
Color operator-(const Color& a, const Color& b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
Color operator*(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
Color operator*(const Color& c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
Color operator*(float s, const Color& c) {
    return c * s;
}

bool operator==(const Color& a, const Color& b) {
    const Color d = a - b;
    // Neighbouring byte values still differ: a step of 1/255 squares to about 1.5e-5. A NaN
    // channel makes a colour unequal even to itself.
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

}  // namespace engine
