/*
 * Defines the ride's shared state with its starting values and registers a hook through which the
 * engine can restore them.
 */
#include "games/online/scenic/SCGlobal.h"

#include "engine/core/Loop.h"

namespace scenic {

float SCGlobal::totalDistance = 10;
bool SCGlobal::gameStart = false;
bool SCGlobal::gameOver = false;
float SCGlobal::volume = 1;
bool SCGlobal::showChat = true;
bool SCGlobal::showHeartrateChart = false;
bool SCGlobal::showPowerChart = false;
float SCGlobal::power = 0;
float SCGlobal::sumPower = 0;
bool SCGlobal::saved = false;
std::int32_t SCGlobal::like = 0;

namespace {

const engine::ResetHook resetSCGlobal{&SCGlobal::ResetToDefaults};

}  // namespace

// Repeats the initial values above, so a new default must be entered in both places or a reset
// would bring back the old one.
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
