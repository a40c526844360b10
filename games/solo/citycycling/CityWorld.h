#pragma once
// The 3D part of a city scene, drawn by the front end as wire frames: the road loop (a surface
// tagged "Road" with guard rails), one waypoint loop per rider in its own lane, the city's landmark
// buildings with their zones, the four riders (the user's with its slope resistance) with their
// wheel sensors, clips and name tags, the follow camera and the sound pool.

#include <array>

#include "games/solo/citycycling/CSAIPlayerControl.h"
#include "games/solo/citycycling/CSAudioControl.h"
#include "games/solo/citycycling/CSPlayerControl.h"
#include "games/solo/citycycling/CityCourse.h"

namespace citycycling {

struct CityWorld {
    static constexpr const char* kPlayerName = "Player";
    static constexpr float kStartAt = 10;  // along the loop

    CSPlayerControl* player = nullptr;
    std::array<CSAIPlayerControl*, 3> computers{};
    CSAudioControl* audio = nullptr;

    static CityWorld Build(const CityCourse& course);
};

}  // namespace citycycling
