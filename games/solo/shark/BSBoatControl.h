#pragma once
// The user's boat of the shark escape (the waypoint boat on a looped path): it rows the course
// from the machine or the number keys, and crossing the finish ("EndPoint") wins the game.

#include "games/solo/common/WaypointBoat.h"

namespace shark {

class BSBoatControl : public solo::WaypointBoat {
public:
    BSBoatControl() : WaypointBoat(solo::kLoopBoat) {}

protected:
    void Finish() override;
};

}  // namespace shark
