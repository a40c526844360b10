#pragma once
// The dragon-boat race's statics: three lanes, the user's boat in lane 1 and computer boats in
// lanes 0 and 2, each with its course progress (in scene units, written by its boat) and display
// name. Process-wide, main thread only.

#include <array>
#include <string>

namespace dragonboat {

class BLZGlobal {
public:
    static constexpr int playerCount = 3;
    static constexpr int kUserLane = 1;

    // Defined beside their reset, so that a binary that uses them always has it.
    static std::array<float, playerCount> playerDistance;
    static std::array<std::string, playerCount> playerName;

    // At the stage's set-up: every lane's progress 0 and name "".
    static void InitData();
    static void ResetToDefaults() { InitData(); }

    BLZGlobal() = delete;
};

}  // namespace dragonboat
