/*
 * Shows the outcome of a shark game and hands a win to the back end. ShowResult reads
 * BSGlobal::isWin, so the outcome must be set before it runs, and SaveLevel passes the new level
 * through BSGlobal::saveLockLevel to the request that BSPhp starts.
 */
#include "games/solo/shark/BSStageControl.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "games/common/ObjectSwitch.h"
#include "games/common/StageEndFlags.h"
#include "games/solo/shark/BSGlobal.h"
#include "games/solo/shark/BSPhp.h"

namespace shark {

bool BSStageControl::isOver = false;

namespace {

const gamekit::StageEndFlag registerIsOver{BSStageControl::isOver};
const engine::ResetHook resetIsOver{[] { BSStageControl::isOver = false; }};

}  // namespace

void BSStageControl::RegisterMethods(engine::MethodTable& table) {
    RowingStage::RegisterMethods(table);
    table.Add("SaveLevel", &BSStageControl::SaveLevel);
}

void BSStageControl::InitGameData() {
    BSGlobal::InitGameData();
}

void BSStageControl::ShowAtOpeningEnd() {
    gamekit::SetActive(smallCamera, true);
}

void BSStageControl::ShowResult() {
    gamekit::SetActive(smallCamera, false);
    if (BSGlobal::isWin) {
        gamekit::SetActive(success, true);
        SaveLevel();
    } else {
        gamekit::SetActive(fail, true);
    }
    // The panel comes last, with its outcome line already chosen, since both lines are its
    // children.
    gamekit::SetActive(result, true);
}

void BSStageControl::SaveLevel() {
    // A lockLevel of 0 saves 1, while kHighestLevel is saved unchanged, so no level past the last
    // is opened.
    BSGlobal::saveLockLevel =
        BSGlobal::lockLevel < BSGlobal::kHighestLevel ? BSGlobal::lockLevel + 1 : BSGlobal::lockLevel;
    BSPhp* php = BSPhp::Instance.get();
    if (!php) {
        engine::Log::Error("shark", "BSStageControl: no BSPhp in the scene; the level is not saved");
        return;
    }
    php->url = php->saveLevelUrl;
    php->StartRoutine(php->SaveLevelDataMsg(php->url));
}

}  // namespace shark
