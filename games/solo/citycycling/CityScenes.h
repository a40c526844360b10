#pragma once
// The scenes of the city sightseeing race, built for the 1920 × 1080 landscape canvas (every
// scene's screen scaled to the window by CSResizeUI):
//
//   "CSSelectScene"   the user's name, three city buttons and the exit button, chosen with the
//                     keys (A/Left, D/Right, Return or joystick button 0) or a click
//   "CSLoadingScene"  a short pause on the way to the chosen city, or back to the select scene
//   "CSBeijingScene", "CSQingdaoScene", "CSSichuanScene"
//                     the race: the city's road loop and landmarks, four riders, the display
//                     and the sound pool

#include <array>

namespace citycycling {

struct CityScenes {
    static constexpr const char* select = "CSSelectScene";
    static constexpr const char* loading = "CSLoadingScene";
    static constexpr std::array<const char*, 3> cities{"CSBeijingScene", "CSQingdaoScene", "CSSichuanScene"};
    // Where the select scene's exits lead.
    static constexpr const char* menu = "BikeCompetionSelectScene";
};

// Registers the family's scenes.
void Register();

}  // namespace citycycling
