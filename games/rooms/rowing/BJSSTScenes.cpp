/*
 * Instantiates the shared race scenes for the rowing family and splits their registration in two,
 * so that a run can take the race and the single-player scenes without this family's lobby.
 */
#include "games/rooms/rowing/BJSSTScenes.h"

#include "games/rooms/common/RoomRaceScenesDefinitions.h"
#include "games/rooms/rowing/BJSSTBarrageCreate.h"
#include "games/rooms/rowing/BJSSTButtonSendLike.h"
#include "games/rooms/rowing/BJSSTClient.h"
#include "games/rooms/rowing/BJSSTCreateRoomControl.h"
#include "games/rooms/rowing/BJSSTGameClient.h"
#include "games/rooms/rowing/BJSSTGameControl.h"
#include "games/rooms/rowing/BJSSTHallControl.h"
#include "games/rooms/rowing/BJSSTLobbyButtons.h"
#include "games/rooms/rowing/BJSSTPlayerDRControl.h"
#include "games/rooms/rowing/BJSSTRoomControl.h"
#include "games/rooms/rowing/BJSSTSceneControl.h"
#include "games/rooms/rowing/BJSSTSoloScenes.h"
#include "games/rooms/rowing/BJSSTStageDRControl.h"

// Instantiating the template here compiles its members, so the family types they use must be
// complete by now.
template struct rooms::RoomRaceScenes<rowingrooms::BJSSTFamily>;

namespace rowingrooms {

void Register() {
    BJSSTScenes::RegisterRace();
    BJSSTSoloScenes::Register();
}

void RegisterLobby() {
    BJSSTScenes::RegisterLobby();
}

}  // namespace rowingrooms
