#pragma once
// The statics of the small race frame. In the cycling room races only `sceneid` is in use: it
// carries the chosen race scene from the room (the create form's scene buttons, the server's
// room record) to the loading scene. Main thread only.

#include <cstdint>
#include <string>

namespace cyclingrooms {

class TMGameGlobal {
public:
    static constexpr std::int32_t changzhengID = 0;
    static constexpr std::int32_t cityID = 1;

    static std::int32_t sceneid;  // 0 racetrack, 1 sea, 2 countryside
    static bool gameStart;
    static bool gameOver;
    static bool gameWin;
    static float waitlength;           // not used
    static std::string activityTitle;  // not used
    static std::int32_t pointIndex;
    static float teamDistance;
    static float currentDistance;

    static void ResetToDefaults();

    TMGameGlobal() = delete;
};

}  // namespace cyclingrooms
