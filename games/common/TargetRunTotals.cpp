/*
 * Zeroes the run totals; the file-level hook hands this reset to the engine, so nothing here calls
 * it.
 */
#include "games/common/TargetRunTotals.h"

#include "engine/core/Loop.h"

namespace gamekit {
namespace {

const engine::ResetHook resetTargetRunTotals{&TargetRunTotals::ResetToDefaults};

}  // namespace

void TargetRunTotals::ResetToDefaults() {
    totalSportTime = 0;
    totalSportDistance = 0;
    totalSportCalories = 0;
    totalSportCount = 0;
}

}  // namespace gamekit
