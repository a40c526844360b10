#pragma once
// The ski course's run state: the run's flags, the keyboard mode (kept from run to run, so that
// "again" stays in it), the shown speed, distance and calories, and the course's checkpoint legs.
// Process-wide, main thread only; defined in the source file, with its reset.

#include <cstdint>
#include <vector>

namespace ski {

class SKIGlobal {
public:
    static bool start;
    static bool over;
    // W and S drive the skier instead of the machine; F12 toggles it.
    static bool keyControl;
    // km/h.
    static float speed;
    // Copies of the workout statistics' metres and kcal.
    static float distance;
    static float calories;
    static std::int32_t lines;
    // The length of each checkpoint leg, and their running sums (the last is one lap).
    static std::vector<float> cubeDis;
    static std::vector<float> cubePointDisAdd;
    static float oneLineTotalDis;
    static float totalDis;

    // The values of a fresh process.
    static void ResetToDefaults();

    SKIGlobal() = delete;
};

}  // namespace ski
