/*
 * Holds the match's shared state and the one function that resets it, which is also registered
 * with the engine's reset hook.
 */
#include "games/solo/bumperboats/PPCGlobal.h"

#include "engine/core/Loop.h"

namespace bumperboats {

bool PPCGlobal::gameStart = false;
std::array<int, PPCGlobal::kPlayers> PPCGlobal::gameScores{};
int PPCGlobal::combo = 0;
std::vector<PPCGlobal::Rankitem> PPCGlobal::ranklist;

namespace {

const engine::ResetHook resetPPCGlobal{&PPCGlobal::ResetToDefaults};

}  // namespace

void PPCGlobal::ResetToDefaults() {
    gameStart = false;
    gameScores.fill(0);
    combo = 0;
    // The reset may run repeatedly; without clearing, each run would add four more rows.
    ranklist.clear();
    for (int playerid = 0; playerid < kPlayers; ++playerid) ranklist.push_back(Rankitem{playerid, 0});
}

}  // namespace bumperboats
