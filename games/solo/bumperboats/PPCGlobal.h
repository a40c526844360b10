#pragma once
// The bumper-boat match's statics: whether the match runs, each boat's score (by `playerid`, 0 the
// user), the user's rams in a row and the boats in rank order. The match keeps its own state and
// does not use the kit's workout flags. Process-wide, main thread only.

#include <array>
#include <vector>

namespace bumperboats {

class PPCGlobal {
public:
    static constexpr int kPlayers = 4;

    struct Rankitem {
        int playerid = 0;
        int score = 0;
    };

    // Defined beside their reset, so that a binary that uses them always has it.
    static bool gameStart;
    static std::array<int, kPlayers> gameScores;
    static int combo;
    static std::vector<Rankitem> ranklist;

    // Not running, every score 0, no combo, the boats 0 to 3 in that order.
    static void ResetToDefaults();

    PPCGlobal() = delete;
};

}  // namespace bumperboats
