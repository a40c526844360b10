#pragma once
// The scenic ride's own state: the ride's length, whether it runs or is over, the settings the
// user keeps for the whole run, the rider's power, and the likes the user has received.

#include <cstdint>

namespace scenic {

class SCGlobal {
public:
    static inline float totalDistance = 10;  // km, for the progress bar and the report
    static inline bool gameStart = false;
    static inline bool gameOver = false;
    static inline float volume = 1;
    static inline bool showChat = true;
    static inline bool showHeartrateChart = false;
    static inline bool showPowerChart = false;
    static inline float power = 0;     // watts
    static inline float sumPower = 0;  // watts times seconds of moving
    static inline bool saved = false;  // the workout statistics have been uploaded
    static inline std::int32_t like = 0;

    static void ResetToDefaults();

    SCGlobal() = delete;
};

}  // namespace scenic
