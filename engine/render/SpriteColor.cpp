/*
 * Hashes a sprite's name and reads hue, saturation and brightness from different parts of the
 * hash, then converts them to RGB. No state is kept, so equal names give equal colours.
 */
#include "engine/render/SpriteColor.h"

#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// FNV-1a: a fixed, well-spread hash, so a name keeps its colour across builds and machines.
std::uint32_t Hash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (char c : text) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

Color FromHsv(float hueDegrees, float saturation, float value) {
    const float c = value * saturation;
    const float h = hueDegrees / 60.f;
    // The channel between the strongest and the weakest, rising and falling across the 60 degree
    // sectors. Hue 90 gives h 1.5 and x = c / 2: half as much red as green, before m lifts all
    // three.
    const float x = c * (1.f - std::fabs(std::fmod(h, 2.f) - 1.f));
    float r = 0, g = 0, b = 0;
    if (h < 1) {
        r = c, g = x;
    } else if (h < 2) {
        r = x, g = c;
    } else if (h < 3) {
        g = c, b = x;
    } else if (h < 4) {
        g = x, b = c;
    } else if (h < 5) {
        r = x, b = c;
    } else {
        r = c, b = x;
    }
    const float m = value - c;
    return Color(r + m, g + m, b + m, 1.f);
}

}  // namespace

Color SpriteColor::ForName(std::string_view spriteName) {
    if (spriteName.empty())
        return Color(0.5f, 0.5f, 0.5f, 1.f);
    const std::uint32_t hash = Hash(spriteName);
    const float hue = static_cast<float>(hash % 360u);
    // The remainders keep saturation within 0.35 to 0.60 and value within 0.42 to 0.65.
    const float saturation = 0.35f + static_cast<float>((hash >> 9) % 26u) / 100.f;
    const float value = 0.42f + static_cast<float>((hash >> 17) % 24u) / 100.f;
    return FromHsv(hue, saturation, value);
}

}  // namespace engine
