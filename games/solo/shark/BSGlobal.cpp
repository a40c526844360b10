/*
 * Holds the state the shark escape's scenes share and registers its reset with the engine through
 * a ResetHook.
 */
#include "games/solo/shark/BSGlobal.h"

#include "engine/core/Loop.h"

namespace shark {

int BSGlobal::selectSceneId = 0;
int BSGlobal::lockLevel = 0;
int BSGlobal::saveLockLevel = 0;
bool BSGlobal::isGetLevel = false;
bool BSGlobal::isWin = false;

namespace {

const engine::ResetHook resetBSGlobal{&BSGlobal::ResetToDefaults};

}  // namespace

void BSGlobal::InitSelectData() {
    selectSceneId = 0;
    lockLevel = 0;
    saveLockLevel = 0;
    isGetLevel = false;
}

// Leaves the selection alone, so the level being played is still known after a game scene's
// set-up.
void BSGlobal::InitGameData() {
    isWin = false;
}

void BSGlobal::ResetToDefaults() {
    InitSelectData();
    InitGameData();
}

}  // namespace shark
