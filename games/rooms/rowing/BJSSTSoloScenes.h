#pragma once
// The way into the single-player race: the race select scene "BJSSTSelectScene", reached from the
// rowing game menu, with the race's select button and a way back to the menu; and the loading
// scene "BJSSTLoadingScene", whose loader (BJSSTLoading) opens the single-player race
// "BJSSTSoloRaceScene". The race's result returns to the select scene.

#include "games/rooms/common/RoomFamily.h"

namespace rowingrooms {

struct BJSSTSoloScenes {
    static constexpr const char* kSelect = "BJSSTSelectScene";
    static constexpr const char* kLoading = "BJSSTLoadingScene";
    static constexpr const char* kSoloRace = rooms::RoomScenes::kSoloRace;
    // The rowing game menu, where the select scene's back button leads.
    static constexpr const char* kMenu = "BoatGameSceneSelect";

    static void Register();

    BJSSTSoloScenes() = delete;
};

}  // namespace rowingrooms
