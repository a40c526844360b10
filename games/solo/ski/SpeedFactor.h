#pragma once
// The skiers' speed table: the factor of a speed level, read from the scene's list. A level the
// list does not hold gives 0 (the skier stands) and a log line, never a read past the list; the
// caller keeps the last level it was warned about, so a level held for many frames logs once.

#include <vector>

namespace ski {

[[nodiscard]] float SpeedFactor(const std::vector<float>& speedTimes, int level, int& warnedLevel);

}  // namespace ski
