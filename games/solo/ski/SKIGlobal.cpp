/*
 * Holds the one copy of the run state that the countdown, the skier, the finish line and the stage
 * read and write directly.
 */
#include "games/solo/ski/SKIGlobal.h"

#include "engine/core/Loop.h"

namespace ski {

bool SKIGlobal::start = false;
bool SKIGlobal::over = false;
bool SKIGlobal::keyControl = false;
float SKIGlobal::speed = 0;
float SKIGlobal::distance = 0;
float SKIGlobal::calories = 0;
std::int32_t SKIGlobal::lines = 0;
std::vector<float> SKIGlobal::cubeDis;
std::vector<float> SKIGlobal::cubePointDisAdd;
float SKIGlobal::oneLineTotalDis = 0;
float SKIGlobal::totalDis = 0;

namespace {

// Registers the reset with the engine. A static added to the class must also be added to
// ResetToDefaults, or it keeps its old value.
const engine::ResetHook resetSKIGlobal{&SKIGlobal::ResetToDefaults};

}  // namespace

void SKIGlobal::ResetToDefaults() {
    start = false;
    over = false;
    keyControl = false;
    speed = 0;
    distance = 0;
    calories = 0;
    lines = 0;
    cubeDis.clear();
    cubePointDisAdd.clear();
    oneLineTotalDis = 0;
    totalDis = 0;
}

}  // namespace ski
