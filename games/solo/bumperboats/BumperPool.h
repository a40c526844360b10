#pragma once
// The 3D part of the bumper-boat match: a walled pool (its walls tagged "Border"), four boats under
// "Players" (tagged "Player": rigid bodies of fixed mass and drag, each with a bow zone reaching
// ahead of its hull, a colour and a name tag), the spawn area over the middle of the pool, the
// overhead camera and the effect maker with its burst. The boats' lists of rivals are filled here.

#include <array>
#include <string>

#include "engine/math/Color.h"
#include "games/solo/bumperboats/PPCBasePlayer.h"
#include "games/solo/bumperboats/PPCGlobal.h"

namespace bumperboats {

struct BumperPool {
    static constexpr float kHalfWidth = 30;  // x
    static constexpr float kHalfDepth = 20;  // z
    static constexpr float kWaterY = 0;
    static constexpr float kDropHeight = 6;
    static constexpr float kMass = 1;
    static constexpr float kDrag = 0.6f;

    std::array<PPCBasePlayer*, PPCGlobal::kPlayers> boats{};

    static BumperPool Build();
    // How the display and the tags tell the boats apart: the user by name ("我" without one, as
    // typed, never as mark-up), the computer boats by number, each in a colour of its own.
    [[nodiscard]] static std::string BoatName(int playerid);
    [[nodiscard]] static const engine::Color& BoatColor(int playerid);
};

}  // namespace bumperboats
