/*
 * Holds the run's shared state and turns the machine's speed into a level. CalculateSpeed writes
 * its result to KelvoGlobal, whereas CalculateSportData integrates this class's own `speed`, which
 * CalculateSpeed does not touch.
 */
#include "games/common/CommonGlobal.h"

#include <array>

#include "device/KelvoGlobal.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/text/TimeFormat.h"

namespace gamekit {
namespace {

const engine::ResetHook resetCommonGlobal{&CommonGlobal::ResetToDefaults};

// The speed levels above standing still: the first band whose lower bound the speed passes. The
// lowest band starts above its bound, the others at it.
struct SpeedBand {
    float from;
    int level;
};
// Must stay in ascending order, because CalculateSpeed lets the last matching band win.
constexpr std::array<SpeedBand, 5> kBandsFromOne{{{1.f, 2}, {1.5f, 3}, {2.f, 4}, {2.5f, 5}, {3.f, 6}}};
constexpr float kLowestBandAbove = 0.5f;

}  // namespace

void CommonGlobal::InitData() {
    start = false;
    over = false;
    pause = false;
    keyControl = false;
    time = 0;
    distance = 0;
    spm = 0;
    calories = 0;
    bpm = 0;
    resultUploaded = false;
}

void CommonGlobal::CalculateSpeed() {
    if (keyControl)
        return;
    const float v = KelvoGlobal::playerDeviceSpeed;
    if (v <= minSpeed) {
        KelvoGlobal::playerSpeed = 0;
        return;
    }
    // A boat at level 3 that slows to 0.4 stays at 3 until its speed falls to `minSpeed`.
    if (v <= kLowestBandAbove)
        return;
    int level = 1;
    // At 2.2 the bounds 1, 1.5 and 2 are passed, so the level ends at 4.
    for (const SpeedBand& band : kBandsFromOne)
        if (v >= band.from)
            level = band.level;
    KelvoGlobal::playerSpeed = level;
}

void CommonGlobal::CalculateSportData() {
    time += engine::Time::deltaTime();
    distance += speed * engine::Time::deltaTime();
}

std::string CommonGlobal::SetTimeFormatMS(float t) {
    return engine::text::MinutesSeconds(t);
}

std::string CommonGlobal::SetTimeFormatHMS(float t) {
    return engine::text::HoursMinutesSeconds(t);
}

void CommonGlobal::ResetToDefaults() {
    InitData();
    speed = 0;
    minSpeed = 0.01f;
}

}  // namespace gamekit
