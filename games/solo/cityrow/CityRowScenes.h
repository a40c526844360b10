#pragma once
// The city row's scene "BGCityRowScene", reached from the rowing game menu, built for the
// 1920 × 1080 landscape canvas: a looped canal round a block of city buildings, the user's boat
// with its two oars (each a trigger zone that dips into the water once per stroke and splashes),
// the follow camera, the stage with its head-up figures, ready and go, the connection banner, the
// milestone notice of every 200 m, and the pause button with its panel, whose page button is the
// only way out. Also the splash and ripple templates of the oars.
//
//   "BGShuiHua"  an oar's splash, removed after a second
//   "BGBoWen"    the ripple an oar leaves on the water, removed after two seconds

namespace cityrow {

struct CityRowScenes {
    static constexpr const char* row = "BGCityRowScene";
    static constexpr const char* kEvent = "城市风光";
    static constexpr const char* splash = "BGShuiHua";
    static constexpr const char* ripple = "BGBoWen";
};

// Registers the family's scene and templates.
void Register();

}  // namespace cityrow
