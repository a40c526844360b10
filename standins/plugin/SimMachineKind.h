#pragma once
// Type codes the simulated plug-in reports for its machines.

#include <cstdint>

namespace standins {

enum class SimMachineKind : std::int32_t {
    None = 0,  // no machine (at most a heart-rate band)
    Bicycle = 208,
    Rowing = 209,
    SkiMachine = 210,
    Treadmill = 211,
};

}  // namespace standins
