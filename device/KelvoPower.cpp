#include "device/KelvoPower.h"

#include <array>

namespace {
constexpr std::int32_t kFirstLevel = 3;
constexpr std::array<float, 18> kForceOfLevel = {5.5f, 5.5f, 6,  6,  7,  8,  10, 12, 14,
                                                 17,   20,   22, 23, 24, 25, 28, 32, 40};
constexpr float kOtherForce = 5;
}  // namespace

float KelvoPower::ForceOfLevel(std::int32_t level) {
    // Checked before subtracting: the level may come from typed text, down to the smallest int.
    if (level < kFirstLevel)
        return kOtherForce;
    const auto index = static_cast<std::size_t>(level - kFirstLevel);
    if (index >= kForceOfLevel.size())
        return kOtherForce;
    return kForceOfLevel[index];
}

float KelvoPower::Power(float force, float speed) {
    return force * speed * 1000 / 9549 * 3.6f;
}
