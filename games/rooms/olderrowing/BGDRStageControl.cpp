#include "games/rooms/olderrowing/BGDRStageControl.h"

#include "engine/core/Loop.h"
#include "games/common/StageEndFlags.h"
#include "games/rooms/common/StageControlDefinitions.h"
#include "games/rooms/olderrowing/BGDRButtonSendLike.h"
#include "games/rooms/olderrowing/BGDRClient.h"
#include "games/rooms/olderrowing/BGDRGameControl.h"
#include "games/rooms/olderrowing/BGDRGlobal.h"

template class rooms::StageControl<olderrowing::BGDRFamily>;

namespace olderrowing {
namespace {

// The kit's page button (id 1) sets it when it leaves the race; from then on both indicators hide.
const gamekit::StageEndFlag registerIsOver{BGDRStageControl::isOver};
const engine::ResetHook resetBGDRStageIsOver{[] { BGDRStageControl::isOver = false; }};

}  // namespace
}  // namespace olderrowing
