/*
 * Holds the race's per-lane arrays and hands their clearing to the engine's reset hook, so set-up
 * and reset share InitData.
 */
#include "games/solo/dragonboat/BLZGlobal.h"

#include "engine/core/Loop.h"

namespace dragonboat {

std::array<float, BLZGlobal::playerCount> BLZGlobal::playerDistance{};
std::array<std::string, BLZGlobal::playerCount> BLZGlobal::playerName{};

namespace {

const engine::ResetHook resetBLZGlobal{&BLZGlobal::ResetToDefaults};

}  // namespace

void BLZGlobal::InitData() {
    playerDistance.fill(0);
    playerName.fill("");
}

}  // namespace dragonboat
