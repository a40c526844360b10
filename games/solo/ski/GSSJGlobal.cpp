/*
 * Keeps one run's figures in process-wide statics. A new run clears only part of them, while the
 * full reset, handed to a static hook, clears the rest too.
 */
#include "games/solo/ski/GSSJGlobal.h"

#include "engine/core/Loop.h"

namespace ski {

std::int32_t GSSJGlobal::count = 0;
std::int32_t GSSJGlobal::score = 0;
float GSSJGlobal::speed = 0;
float GSSJGlobal::distance = 0;
std::int32_t GSSJGlobal::leftForceInit = 0;
std::int32_t GSSJGlobal::rightForceInit = 0;
bool GSSJGlobal::isInit = false;
std::int32_t GSSJGlobal::position = 0;

namespace {

const engine::ResetHook resetGSSJGlobal{&GSSJGlobal::ResetToDefaults};

}  // namespace

void GSSJGlobal::InitData() {
    count = 0;
    score = 0;
    speed = 0;
    distance = 0;
    // Once this is false, the next InitForce call overwrites the stored forces.
    isInit = false;
}

void GSSJGlobal::ResetToDefaults() {
    InitData();
    leftForceInit = 0;
    rightForceInit = 0;
    position = 0;
}

}  // namespace ski
