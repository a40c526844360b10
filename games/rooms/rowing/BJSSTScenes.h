#pragma once
// The scenes of the rowing room races: the lobby "BoatGameDuoRenRoomScene", the loading screen
// "BoatGameDuoRenLoadingScene" and the race "BoatGameDuoRenGameScene", with the family's client
// template "BJSSTClient" and comment label "BJSSTBarrageLabel".

#include "games/rooms/common/RoomRaceScenes.h"
#include "games/rooms/rowing/BJSSTFamily.h"

namespace rowingrooms {

using BJSSTScenes = rooms::RoomRaceScenes<BJSSTFamily>;

// Registers the family's scenes and templates, and the single-player race's select and loading
// scenes (BJSSTSoloScenes.h).
void Register();

}  // namespace rowingrooms
