#pragma once
// The seam between the client and the race: the race controller of a race scene attaches its
// clock and end flags here while it lives, and the client writes the server's race time (1016)
// and the end of a time race (1012) through it. Without an attached race both are dropped.

namespace cyclingrooms {

class CCRaceFlags {
public:
    float gameTime = 0;       // the race clock, in seconds
    float multiGameTime = 0;  // the race's final time
    bool multiGetOver = false;

    // The attached race, or none.
    [[nodiscard]] static CCRaceFlags* Current();
    static void Attach(CCRaceFlags* race);
    // Detaches it if it is the attached one.
    static void Detach(const CCRaceFlags* race);
    static void ResetToDefaults();
};

}  // namespace cyclingrooms
