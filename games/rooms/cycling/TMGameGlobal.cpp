/*
 * Defines the race's shared statics and a function that puts them back to their starting values,
 * registered through a reset hook.
 */
#include "games/rooms/cycling/TMGameGlobal.h"

#include "engine/core/Loop.h"

namespace cyclingrooms {
namespace {

// The constructor of this constant registers the function, so nothing in this namespace has to
// call it.
const engine::ResetHook resetTMGameGlobal{&TMGameGlobal::ResetToDefaults};

}  // namespace

std::int32_t TMGameGlobal::sceneid = 0;
bool TMGameGlobal::gameStart = false;
bool TMGameGlobal::gameOver = false;
bool TMGameGlobal::gameWin = false;
float TMGameGlobal::waitlength = -1;
std::string TMGameGlobal::activityTitle;
std::int32_t TMGameGlobal::pointIndex = -1;
float TMGameGlobal::teamDistance = 0;
float TMGameGlobal::currentDistance = 0;

// The values repeat the initialisers above, so a change to one has to be made in both.
void TMGameGlobal::ResetToDefaults() {
    sceneid = 0;
    gameStart = false;
    gameOver = false;
    gameWin = false;
    waitlength = -1;
    activityTitle.clear();
    pointIndex = -1;
    teamDistance = 0;
    currentDistance = 0;
}

}  // namespace cyclingrooms
