#pragma once
// The run totals of the rowing target run: the sums over the finished work groups of the current
// run, which the target run adds up as each group closes and the result panel (CommonSetSportData
// in its target-training mode) shows at the end. They live in the kit so that the panel reads them
// without depending on the training family that writes them.

#include <cstdint>

namespace gamekit {

class TargetRunTotals {
public:
    static inline std::int32_t totalSportTime = 0;  // seconds
    static inline float totalSportDistance = 0;     // metres
    static inline std::int32_t totalSportCalories = 0;
    static inline std::int32_t totalSportCount = 0;  // strokes

    static void ResetToDefaults();

    TargetRunTotals() = delete;
};

}  // namespace gamekit
