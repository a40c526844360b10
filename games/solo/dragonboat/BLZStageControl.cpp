/*
 * Fills the rowing stage's hooks: set-up clears the lane data, and the two panels are switched on
 * at the opening's end and at the result. The isOver flag has its own reset hook.
 */
#include "games/solo/dragonboat/BLZStageControl.h"

#include "engine/core/Loop.h"
#include "games/common/ObjectSwitch.h"
#include "games/common/StageEndFlags.h"
#include "games/solo/dragonboat/BLZGlobal.h"

namespace dragonboat {

bool BLZStageControl::isOver = false;

namespace {

const gamekit::StageEndFlag registerIsOver{BLZStageControl::isOver};
const engine::ResetHook resetIsOver{[] { BLZStageControl::isOver = false; }};

}  // namespace

void BLZStageControl::InitGameData() {
    BLZGlobal::InitData();
}

void BLZStageControl::ShowAtOpeningEnd() {
    gamekit::SetActive(rank, true);
}

void BLZStageControl::ShowResult() {
    gamekit::SetActive(result, true);
}

}  // namespace dragonboat
