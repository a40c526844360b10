/*
 * Holds the shared race state with its starting values and turns race times into text. The
 * definitions and ResetToDefaults list the same values, so a new static or a changed default needs
 * both places. Both time formats cut to whole seconds toward zero before splitting them.
 */
#include "games/rooms/cycling/CCGameGlobal.h"

#include <cstdio>

#include "engine/core/Loop.h"

namespace cyclingrooms {
namespace {

const engine::ResetHook resetCCGameGlobal{&CCGameGlobal::ResetToDefaults};

// At least two digits, the sign in front of them: -1 is "-01".
std::string TwoDigits(long long value) {
    // Room for the longest value: a sign, 19 digits and the terminator take 21 characters.
    char text[24];
    // The sign is written apart because the width of %02lld counts it, so -1 would come out as
    // "-1".
    std::snprintf(text, sizeof text, value < 0 ? "-%02lld" : "%02lld", value < 0 ? -value : value);
    return text;
}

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

std::string CCGameGlobal::GetGameTime(float seconds) {
    const auto whole = static_cast<long long>(seconds);
    const long long hours = whole / 3600;
    // For 3725.9 s the whole part is 3725: 1 hour, 125 / 60 = 2 minutes and 5 seconds, "01:02:05".
    const long long minutes = (whole - hours * 3600) / 60;
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(whole % 60);
}

std::string CCGameGlobal::GetGameTimeChn(float seconds) {
    const auto whole = static_cast<long long>(seconds);
    // Minutes do not roll over into hours, so 3725 s reads 62 minutes and 5 seconds.
    return std::to_string(whole / 60) + "分" + std::to_string(whole % 60) + "秒";
}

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
