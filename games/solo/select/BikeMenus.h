#pragma once
// The bicycle's game menus, which the hall opens for the exercise bicycle: the competition menu
// "BikeCompetionSelectScene" (its Multi mode) and the single-player menu "BikeHappySelectScene".
// Both are game menus of this folder with a table of their own and the same way back to the
// application. Their buttons name no event: the bicycle games upload under the hall's mode.

namespace soloselect {

struct BikeMenus {
    static constexpr const char* kCompetitionName = "BikeCompetionSelectScene";
    static constexpr const char* kHappyName = "BikeHappySelectScene";
    // The city sightseeing race's first scene, its city select.
    static constexpr const char* kCitySightseeingScene = "CSSelectScene";
    // The cycling rooms' hall.
    static constexpr const char* kCyclingHallScene = "CCHallScene";
    // The scenic online ride's hall.
    static constexpr const char* kScenicRideScene = "SceneCyclingHall";
};

// Registers both menus' scenes.
void RegisterBikeMenus();

}  // namespace soloselect
