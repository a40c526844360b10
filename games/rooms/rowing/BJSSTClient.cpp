/*
 * Compiles the shared room-race client for the rowing family and registers the reset of its
 * statics.
 */
#include "games/rooms/rowing/BJSSTClient.h"

#include "engine/core/Loop.h"
#include "games/rooms/common/RoomRaceClientDefinitions.h"
#include "games/rooms/rowing/BJSSTBarrageCreate.h"
#include "games/rooms/rowing/BJSSTCreateRoomControl.h"
#include "games/rooms/rowing/BJSSTGameControl.h"
#include "games/rooms/rowing/BJSSTGlobal.h"
#include "games/rooms/rowing/BJSSTHallControl.h"
#include "games/rooms/rowing/BJSSTRoomControl.h"
#include "games/rooms/rowing/BJSSTStageDRControl.h"

// This compiles all of the client's member functions, so the screens they use must be included
// above as complete types.
template class rooms::RoomRaceClient<rowingrooms::BJSSTFamily>;

namespace rowingrooms {
namespace {

const engine::ResetHook resetBJSSTClient{&BJSSTClient::ResetToDefaults};

}  // namespace
}  // namespace rowingrooms
