/*
 * Compiles the shared room-race statics for this family once and registers their return to
 * defaults as a reset hook.
 */
#include "games/rooms/olderrowing/BGDRGlobal.h"

#include "engine/core/Loop.h"
#include "games/rooms/common/RoomRaceGlobalDefinitions.h"

template class rooms::RoomRaceGlobal<olderrowing::BGDRGlobal>;

namespace olderrowing {
namespace {

const engine::ResetHook resetBGDRGlobal{&BGDRGlobal::ResetToDefaults};

}  // namespace
}  // namespace olderrowing
