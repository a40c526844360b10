/*
 * Emits the shared stage template's code for the rowing family once, matching the header's extern
 * declaration, and has the engine's reset return its static isOver flag to false.
 */
#include "games/rooms/rowing/BJSSTStageDRControl.h"

#include "engine/core/Loop.h"
#include "games/rooms/common/StageControlDefinitions.h"
#include "games/rooms/rowing/BJSSTButtonSendLike.h"
#include "games/rooms/rowing/BJSSTClient.h"
#include "games/rooms/rowing/BJSSTGameControl.h"
#include "games/rooms/rowing/BJSSTGlobal.h"

template class rooms::StageControl<rowingrooms::BJSSTFamily>;

namespace rowingrooms {
namespace {

const engine::ResetHook resetBJSSTStageIsOver{[] { BJSSTStageDRControl::isOver = false; }};

}  // namespace
}  // namespace rowingrooms
