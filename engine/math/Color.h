#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Color;

// A colour as four bytes, as pictures and mark-up store it.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    // Each channel clamped to [0, 1], scaled to 255 and rounded.
    explicit Color32(const Color& color);
};

// A colour with float channels, normally in [0, 1]. Arithmetic includes alpha.
struct Color {
    float r = 0.f;
    float g = 0.f;
    float b = 0.f;
    float a = 1.f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.f)
        : r(red), g(green), b(blue), a(alpha) {}
    explicit Color(const Color32& color);

    [[nodiscard]] static constexpr Color white() { return {1.f, 1.f, 1.f}; }
    [[nodiscard]] static constexpr Color black() { return {0.f, 0.f, 0.f}; }
    [[nodiscard]] static constexpr Color red() { return {1.f, 0.f, 0.f}; }
    [[nodiscard]] static constexpr Color green() { return {0.f, 1.f, 0.f}; }
    [[nodiscard]] static constexpr Color blue() { return {0.f, 0.f, 1.f}; }
    // The engine's yellow is slightly warm, not pure (1, 1, 0).
    [[nodiscard]] static constexpr Color yellow() { return {1.f, 0.92156863f, 0.015686275f}; }
    [[nodiscard]] static constexpr Color cyan() { return {0.f, 1.f, 1.f}; }
    [[nodiscard]] static constexpr Color magenta() { return {1.f, 0.f, 1.f}; }
    [[nodiscard]] static constexpr Color gray() { return {0.5f, 0.5f, 0.5f}; }
    [[nodiscard]] static constexpr Color grey() { return gray(); }
    [[nodiscard]] static constexpr Color clear() { return {0.f, 0.f, 0.f, 0.f}; }

    // t clamped to [0, 1].
    [[nodiscard]] static Color Lerp(const Color& a, const Color& b, float t);
    // "RRGGBB" or "RRGGBBAA", optionally after '#', hex digits in any case; nullopt for anything else.
    [[nodiscard]] static std::optional<Color> FromHex(std::string_view text);
    // "RRGGBB" in upper case, from the rounded bytes; alpha is left out.
    [[nodiscard]] std::string ToHex() const;
};

[[nodiscard]] Color operator+(const Color& a, const Color& b);
[[nodiscard]] Color operator-(const Color& a, const Color& b);
// Component-wise (tinting).
[[nodiscard]] Color operator*(const Color& a, const Color& b);
[[nodiscard]] Color operator*(const Color& c, float s);
[[nodiscard]] Color operator*(float s, const Color& c);
// Approximate, as for vectors: the squared distance of the four channels below 1e-10.
[[nodiscard]] bool operator==(const Color& a, const Color& b);
[[nodiscard]] inline bool operator!=(const Color& a, const Color& b) {
    return !(a == b);
}

[[nodiscard]] inline bool operator==(const Color32& a, const Color32& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
[[nodiscard]] inline bool operator!=(const Color32& a, const Color32& b) {
    return !(a == b);
}

}  // namespace engine
