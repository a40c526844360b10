#pragma once
// A tension scale: its address ("" when none is connected), raw reading in steps of the
// resolution, resistor value, unit code (1 kg, 2 lb, 3 st, 4 jin) and resolution code
// (1: 0.1, 2: 0.05, 3: 0.01, 4: 0.2 units per step).

#include <cstdint>
#include <string>

namespace standins {

struct SimTensionScale {
    std::string address;
    std::int32_t weight = 0;
    std::int32_t resistor = 0;
    std::int32_t unit = 1;
    std::int32_t decimals = 1;
    bool inUse = false;
};

}  // namespace standins
