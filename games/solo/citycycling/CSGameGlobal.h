#pragma once
// The state of the city sightseeing race that the select, loading and city scenes share: whether
// the race runs or has ended, the scene the loading scene opens next, the statistics distance when
// the race began, and the built-in texts: the rivals' display names and each city's landmarks.

#include <string>
#include <vector>

namespace citycycling {

struct CSGameGlobal {
    static inline bool gameStart = false;
    static inline bool gameOver = false;
    static inline std::string gameSceneName;
    static inline float lastDistance = 0;

    // 31 entries with 30 distinct texts: one nickname is listed twice.
    static const std::vector<std::string> totalNames;
    // Index-parallel per city: Beijing 4, Qingdao 2, Sichuan 4.
    static const std::vector<std::string> buildingTitlesBJ;
    static const std::vector<std::string> buildingContentsBJ;
    static const std::vector<std::string> buildingTitlesQD;
    static const std::vector<std::string> buildingContentsQD;
    static const std::vector<std::string> buildingTitlesSC;
    static const std::vector<std::string> buildingContentsSC;

    // The values of a fresh process.
    static void ResetToDefaults();

    CSGameGlobal() = delete;
};

}  // namespace citycycling
