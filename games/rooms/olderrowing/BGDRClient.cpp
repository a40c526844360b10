/*
 * Compiles the shared room-race client for this family, with its screens' headers included for the
 * calls the client makes into them. A reset hook also registers the client's own reset to default
 * values.
 */
#include "games/rooms/olderrowing/BGDRClient.h"

#include "engine/core/Loop.h"
#include "games/rooms/common/RoomRaceClientDefinitions.h"
#include "games/rooms/olderrowing/BGDRBarrageCreate.h"
#include "games/rooms/olderrowing/BGDRCreateRoomControl.h"
#include "games/rooms/olderrowing/BGDRGameControl.h"
#include "games/rooms/olderrowing/BGDRGlobal.h"
#include "games/rooms/olderrowing/BGDRHallControl.h"
#include "games/rooms/olderrowing/BGDRRoomControl.h"
#include "games/rooms/olderrowing/BGDRStageControl.h"

template class rooms::RoomRaceClient<olderrowing::BGDRFamily>;

namespace olderrowing {
namespace {

const engine::ResetHook resetBGDRClient{&BGDRClient::ResetToDefaults};

}  // namespace
}  // namespace olderrowing
