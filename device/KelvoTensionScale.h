#pragma once
// Conversion of the tension scale's raw reading into kilograms.

#include <cstdint>

class KelvoTensionScale {
public:
    // weight steps × the step of the resolution code (1: 0.1, 2: 0.05, 3: 0.01, 4: 0.2; other: 0),
    // then from the unit code (2 pound, 3 stone, 4 jin; 1 kilogram and others unchanged) to kg.
    [[nodiscard]] static float ForceInKilograms(std::int32_t weight, std::int32_t unit,
                                                std::int32_t decimals);

    KelvoTensionScale() = delete;
};
