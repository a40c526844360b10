#pragma once
// The user's boat of the city row (the waypoint boat on a looped path): it rows round the scenery
// from the machine or the number keys for as long as the user likes; the row has no finish.

#include "games/solo/common/WaypointBoat.h"

namespace cityrow {

class BoatOnePlayerControl : public solo::WaypointBoat {
public:
    BoatOnePlayerControl() : WaypointBoat(solo::kLoopBoat) {}
};

}  // namespace cityrow
