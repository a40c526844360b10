#pragma once
// The scenes of the shark escape: the level select (BSSelect, reached from the rowing game menu),
// the loading scene (BSLoading) and a game scene per level, each built by this family's builders
// for the 1920 × 1080 landscape canvas.
//
//   "BSSelectScene"   the three level buttons, open or closed as the back end reports them
//   "BSLoadingScene"  the kit's loading screen on its way to the level's game scene
//   "BSGameScene1".."BSGameScene3"
//                     a looped course of path nodes with its finish, the user's boat, the shark
//                     with its catch zone, the stage with its head-up figures, ready and go, the
//                     connection banner, the warning, the small map, the exit dialog and the result

#include <array>

namespace shark {

struct SharkScenes {
    static constexpr const char* select = "BSSelectScene";
    static constexpr const char* loading = "BSLoadingScene";
    static constexpr std::array<const char*, 3> levels{"BSGameScene1", "BSGameScene2", "BSGameScene3"};
    // The scene the select scene leads back to.
    static constexpr const char* menu = "BoatGameSceneSelect";
};

// Registers the family's scenes.
void Register();

}  // namespace shark
