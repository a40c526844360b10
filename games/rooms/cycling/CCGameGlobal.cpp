#include "games/rooms/cycling/CCGameGlobal.h"

#include "engine/core/Loop.h"

namespace cyclingrooms {
namespace {

const engine::ResetHook resetCCGameGlobal{&CCGameGlobal::ResetToDefaults};

}  // namespace

bool CCGameGlobal::gameStart = false;
bool CCGameGlobal::gameOver = false;
bool CCGameGlobal::gameWin = false;
CCMode CCGameGlobal::mode = CCMode::Time;
std::int32_t CCGameGlobal::target = 0;
std::int32_t CCGameGlobal::serverVer = 1;
float CCGameGlobal::waitlength = -1;
CCGameGlobal::RoomInfo CCGameGlobal::myRoomInfo;
float CCGameGlobal::distance = 0;
float CCGameGlobal::calories = 0;
std::int32_t CCGameGlobal::sceneid = 0;
const std::array<std::string, 3> CCGameGlobal::sceneNames = {"CCRacetrackScene", "CCSeaScene",
                                                             "CCCountrysideScene"};

void CCGameGlobal::ResetToDefaults() {
    gameStart = false;
    gameOver = false;
    gameWin = false;
    mode = CCMode::Time;
    target = 0;
    serverVer = 1;
    waitlength = -1;
    myRoomInfo = {};
    distance = 0;
    calories = 0;
    sceneid = 0;
}

}  // namespace cyclingrooms
