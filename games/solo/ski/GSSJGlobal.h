#pragma once
// The slalom's run record: score items passed, the score, the shown speed and the distance counted
// from it, and the rest-force record of the ski machine's pull (kept, not used by the game).
// Process-wide, main thread only; defined in the source file, with its reset.

#include <cstdint>

namespace ski {

class GSSJGlobal {
public:
    static std::int32_t count;
    // Never shown below 0: the stage sets a negative score back to 0.
    static std::int32_t score;
    // Speed level × 3.
    static float speed;
    // Metres, counted from `speed`.
    static float distance;
    static std::int32_t leftForceInit;
    static std::int32_t rightForceInit;
    static bool isInit;
    static std::int32_t position;

    // The record of a new run.
    static void InitData();
    // The values of a fresh process.
    static void ResetToDefaults();

    GSSJGlobal() = delete;
};

}  // namespace ski
