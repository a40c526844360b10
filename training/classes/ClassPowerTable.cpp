#include "training/classes/ClassPowerTable.h"

#include <array>

#include "device/KelvoPower.h"

namespace classes {
namespace {

// By level, from 1 to 20.
constexpr std::array<float, 20> kForces = {5,  5,  5.5f, 5.5f, 6,  6,  7,  8,  10, 12,
                                           14, 17, 20,   22,   23, 24, 25, 28, 32, 40};
constexpr float kOtherLevels = 1;

}  // namespace

float ClassPowerTable::ForceOfLevel(int level) {
    if (level < 1 || level > static_cast<int>(kForces.size()))
        return kOtherLevels;
    return kForces[static_cast<std::size_t>(level - 1)];
}

float ClassPowerTable::Power(float force, float speedKmh) {
    // The formula is the device link's; only the forces differ.
    return KelvoPower::Power(force, speedKmh);
}

}  // namespace classes
