/*
 * Drives the computer boat from one number, `speedLevel`. EveryRacingFrame redraws it and adds it
 * to the virtual distance, while RacingSteps turns it into a speed and moves the boat along its
 * path.
 */
#include "games/rooms/rowing/BJSSTPlayerAIControl.h"

#include "app/state/AppGlobal.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "games/common/PathSteering.h"
#include "games/rooms/rowing/BJSSTGlobal.h"

namespace rowingrooms {

std::string BJSSTPlayerAIControl::username;

namespace {

// The name is static and outlives the boat, so it needs a reset of its own.
const engine::ResetHook resetUsername{[] { BJSSTPlayerAIControl::username.clear(); }};

}  // namespace

void BJSSTPlayerAIControl::RegisterMethods(engine::MethodTable& table) {
    BJSSTBoat::RegisterMethods(table);
    table.Add("Init", &BJSSTPlayerAIControl::Init);
    table.Add("SetSpeed", &BJSSTPlayerAIControl::SetSpeed);
    table.Add("Control", &BJSSTPlayerAIControl::Control);
}

void BJSSTPlayerAIControl::Awake() {
    Init();
}

void BJSSTPlayerAIControl::Init() {
    // The upper bound is exclusive, so the index runs from 0 to 25.
    username = BJSSTGlobal::AIName[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(BJSSTGlobal::kAINameCount)))];
    // The computer rows the rower the user does not.
    InitBoat(AppGlobal::gender != "2");
    speedLevel = 0;
    time = 0;
    index = 0;
    curNode = gamekit::PathSteering::Node(path.get(), pathName, 0);
    BJSSTGlobal::distance[1] = 0;
}

void BJSSTPlayerAIControl::Start() {
    speedLevel = kFirstLevel;
}

void BJSSTPlayerAIControl::EveryRacingFrame() {
    const float dt = engine::Time::deltaTime();
    time += dt;
    // The timer restarts from 0. At level 2 the 10 s add 20 m to the distance, at level 5 they add
    // 50 m.
    if (time > kLevelSeconds) {
        speedLevel = engine::Random::Range(kLowestLevel, kHighestLevel + 1);
        time = 0;
    }
    BJSSTGlobal::distance[1] += static_cast<float>(speedLevel) * dt;
}

void BJSSTPlayerAIControl::RacingSteps() {
    // The speed is set before Move, so a newly drawn level counts in the same step.
    SetSpeed();
    RotateTo();
    Move();
    WaterEffects();
    CreateTXHit();
}

void BJSSTPlayerAIControl::SetSpeed() {
    moveSpeed = baseSpeed * LevelFactor(speedLevel);
}

void BJSSTPlayerAIControl::Control() {
    SetSpeed();
}

}  // namespace rowingrooms
