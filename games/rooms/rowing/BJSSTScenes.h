#pragma once
// The scenes of the rowing room races: the lobby "BoatGameDuoRenRoomScene", the loading screen
// "BoatGameDuoRenLoadingScene" and the race "BoatGameDuoRenGameScene", with the family's client
// template "BJSSTClient" and comment label "BJSSTBarrageLabel". The lobby and the loading scene are
// this family's when the run composes it (the settings' "roomRaceFamily", "BJSST" by default).

#include "games/rooms/common/RoomRaceScenes.h"
#include "games/rooms/rowing/BJSSTFamily.h"

namespace rowingrooms {

using BJSSTScenes = rooms::RoomRaceScenes<BJSSTFamily>;

// Registers the family's race and templates, and the single-player race's select, loading and race
// scenes (BJSSTSoloScenes.h).
void Register();
// Registers the family's lobby and loading scene, for a run that composes this family.
void RegisterLobby();

}  // namespace rowingrooms
