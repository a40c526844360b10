#pragma once
// The single-player race's scene "BJSSTSoloRaceScene": the looped course (BJSSTSoloCourse), the
// user's boat and the computer's with their rowers ("MAN01", "GIRL01"), effects and hit zones
// tagged "Player" and "AI", the follow camera, and the landscape screen: the head-up bar with the
// time, the distance and the pull force, the power gauge, the two-row ranking, the ready and go
// signs, the machine banner, the exit button that opens the kit's pause panel, and the result
// panel with its countdown back to the race select scene.

namespace rowingrooms {

struct BJSSTSoloRace {
    // The template of the spark on a boat that has run into the other's hit zone.
    static constexpr const char* kHitSpark = "BJSSTHitSpark";

    static void Build();
    // The scene and the spark's template.
    static void Register();

    BJSSTSoloRace() = delete;
};

}  // namespace rowingrooms
