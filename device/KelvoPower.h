#pragma once
// The power estimate of the bicycle and the ski machine: a force per resistance level times the
// machine speed.

#include <cstdint>

class KelvoPower {
public:
    // Force of a resistance level; levels outside 3..20 count as 5.
    [[nodiscard]] static float ForceOfLevel(std::int32_t level);
    // Watts from that force and the machine speed in km/h, in single precision in this order.
    [[nodiscard]] static float Power(float force, float speed);

    KelvoPower() = delete;
};
