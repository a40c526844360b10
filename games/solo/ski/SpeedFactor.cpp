/*
 * Looks up a speed level's factor, answering 0 for a level out of range.
 */
#include "games/solo/ski/SpeedFactor.h"

#include <string>

#include "engine/core/Log.h"

namespace ski {

float SpeedFactor(const std::vector<float>& speedTimes, int level, int& warnedLevel) {
    if (level >= 0 && level < static_cast<int>(speedTimes.size()))
        return speedTimes[static_cast<std::size_t>(level)];
    if (level != warnedLevel)
        engine::Log::Warning(
            "ski", "speedTimes has no factor for level " + std::to_string(level) + "; the skier stands");
    // A valid level leaves this untouched, so levels -1, 0, -1 log once.
    warnedLevel = level;
    return 0;
}

}  // namespace ski
