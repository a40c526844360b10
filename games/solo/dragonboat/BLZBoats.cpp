/*
 * Routes what a boat reports, its finish and its progress, into shared state. The user's finish
 * flips the game-wide start and over flags, while a computer boat marks only itself.
 */
#include "games/solo/dragonboat/BLZBoats.h"

#include <string>

#include "engine/core/Log.h"
#include "games/common/CommonGlobal.h"
#include "games/solo/dragonboat/BLZGlobal.h"

namespace dragonboat {

void BLZPlayerControl::Finish() {
    gamekit::CommonGlobal::start = false;
    gamekit::CommonGlobal::over = true;
}

void BLZPlayerControl::WriteProgress(float progress) {
    BLZGlobal::playerDistance[BLZGlobal::kUserLane] = progress;
}

namespace {

bool IsLane(int lane) {
    return lane >= 0 && lane < BLZGlobal::playerCount;
}

}  // namespace

void BLZAIControl::Start() {
    WaypointBoat::Start();
    // Reported once at start, because WriteProgress silently skips a bad lane on every frame
    // instead of indexing outside playerDistance.
    if (!IsLane(playerId))
        engine::Log::Error("dragonboat", "BLZAIControl: no lane " + std::to_string(playerId) +
                                             "; its progress is not recorded");
}

void BLZAIControl::Finish() {
    isOver = true;
}

void BLZAIControl::WriteProgress(float progress) {
    if (IsLane(playerId))
        BLZGlobal::playerDistance[static_cast<std::size_t>(playerId)] = progress;
}

}  // namespace dragonboat
