#pragma once
// The scenes of the older rowing room family: its race "BGDRRaceScene" with the family's client
// template "BGDRClient" and comment label "BGDRBarrageLabel", and, when the run composes this
// family (the settings' "roomRaceFamily" is "BGDR"), the lobby "BoatGameDuoRenRoomScene" and the
// loading scene "BoatGameDuoRenLoadingScene".

#include "games/rooms/common/RoomRaceScenes.h"
#include "games/rooms/olderrowing/BGDRFamily.h"

namespace olderrowing {

using BGDRScenes = rooms::RoomRaceScenes<BGDRFamily>;

// Registers the family's race and templates.
void Register();
// Registers the family's lobby and loading scene, for a run that composes this family.
void RegisterLobby();

}  // namespace olderrowing
