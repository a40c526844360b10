#pragma once
// The state of the shark escape that crosses its scenes (select, loading, game): which level is
// played, which levels the back end reports open, the level to save after a win, and how the last
// game ended. Process-wide, main thread only.

namespace shark {

class BSGlobal {
public:
    static constexpr int kLevels = 3;
    static constexpr int kHighestLevel = kLevels - 1;

    // Defined beside their reset, so that a binary that uses them always has it.
    // The level being played, 0 to 2.
    static int selectSceneId;
    // The highest open level as the back end reported it: level i is open when i <= lockLevel.
    static int lockLevel;
    // The level value sent to the back end after a win.
    static int saveLockLevel;
    // The back end's answer about the open levels has arrived (also after an error).
    static bool isGetLevel;
    // The last game ended at the finish.
    static bool isWin;

    // At every visit of the select scene: the levels come fresh from the back end.
    static void InitSelectData();
    // At the set-up of a game scene.
    static void InitGameData();
    static void ResetToDefaults();

    BSGlobal() = delete;
};

}  // namespace shark
