#pragma once
// The scenic ride's own state: the ride's length, whether it runs or is over, the settings the
// user keeps for the whole run, the rider's power, and the likes the user has received.

#include <cstdint>

namespace scenic {

class SCGlobal {
public:
    // Defined in the source file, so that every user of the state links its reset.
    static float totalDistance;  // km, for the progress bar and the report
    static bool gameStart;
    static bool gameOver;
    static float volume;
    static bool showChat;
    static bool showHeartrateChart;
    static bool showPowerChart;
    static float power;     // watts
    static float sumPower;  // watts times seconds of moving
    static bool saved;      // the workout statistics have been uploaded
    static std::int32_t like;

    static void ResetToDefaults();

    SCGlobal() = delete;
};

}  // namespace scenic
