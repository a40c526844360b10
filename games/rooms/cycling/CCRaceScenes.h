#pragma once
// The three cycling race scenes, "CCRacetrackScene", "CCSeaScene" and "CCCountrysideScene", by
// one builder: the course world of the scene's course and table (CCRaceWorld), the follow camera,
// the race controller, the network half, the sounds, and the race screen for the 1080 × 1920
// design canvas (the values and gauges, the live ranking, the start display, the wrong-way sign,
// the small map, the end effect, the own rank, the end panel and the quit button).

#include <string>

namespace cyclingrooms {

struct CCRaceScenes {
    static constexpr const char* kSoundTemplate = "CCSound";
    static constexpr const char* kMyRankTemplate = "CCMyRank";

    static void Build(const std::string& scene);
    // The scenes and the templates they use.
    static void Register();

    CCRaceScenes() = delete;
};

}  // namespace cyclingrooms
