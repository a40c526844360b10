#include "games/online/scenic/SCGlobal.h"

#include "engine/core/Loop.h"

namespace scenic {
namespace {

const engine::ResetHook resetSCGlobal{&SCGlobal::ResetToDefaults};

}  // namespace

void SCGlobal::ResetToDefaults() {
    totalDistance = 10;
    gameStart = false;
    gameOver = false;
    volume = 1;
    showChat = true;
    showHeartrateChart = false;
    showPowerChart = false;
    power = 0;
    sumPower = 0;
    saved = false;
    like = 0;
}

}  // namespace scenic
