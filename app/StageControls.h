#pragma once
// The end flags of the stage controllers of games that are not built yet. The scene and page
// buttons set a game's flag before they leave its scene, so that no result panel and no
// connection notice appear while the scene goes; the game's controller clears it when it sets the
// scene up. Each game's own controller takes the place of its declaration here.

// The shark escape.
class BSStageControl {
public:
    static inline bool isOver = false;
    BSStageControl() = delete;
};

// The dragon-boat race.
class BLZStageControl {
public:
    static inline bool isOver = false;
    BLZStageControl() = delete;
};

// The city-scenery row.
class BGStageControl {
public:
    static inline bool isOver = false;
    BGStageControl() = delete;
};

// The rowing room race.
class BGDRStageControl {
public:
    static inline bool isOver = false;
    BGDRStageControl() = delete;
};
