/*
 * Multiplies the raw count by a resolution step and then by a unit factor: 253 steps at code 1 in
 * unit 2 are 25.3 lb, about 11.48 kg.
 */
#include "device/KelvoTensionScale.h"

namespace {
float StepOfResolution(std::int32_t decimals) {
    switch (decimals) {
        case 1:
            return 0.1f;
        case 2:
            return 0.05f;
        case 3:
            return 0.01f;
        case 4:
            return 0.2f;
        default:
            // Makes the whole force 0, whereas an unknown unit leaves it unchanged.
            return 0;
    }
}

float KilogramsPerUnit(std::int32_t unit) {
    switch (unit) {
        case 2:
            return 0.4535924f;  // pound
        case 3:
            return 6.350293f;  // stone
        case 4:
            return 0.5f;  // jin
        default:
            return 1;
    }
}
}  // namespace

float KelvoTensionScale::ForceInKilograms(std::int32_t weight, std::int32_t unit, std::int32_t decimals) {
    const float force = static_cast<float>(weight) * StepOfResolution(decimals);
    return force * KilogramsPerUnit(unit);
}
