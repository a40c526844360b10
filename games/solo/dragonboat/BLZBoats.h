#pragma once
// The dragon boats (the waypoint boat on a course that does not loop, moved by its character
// controller at the water's height): the user's boat in lane 1, which ends the race at its finish,
// and a computer boat in lane 0 or 2 (`playerId`), which rows at a level of its own and stops at
// its finish while the race goes on. Each writes its course progress into
// BLZGlobal::playerDistance of its lane.

#include "engine/anim/Animation.h"
#include "engine/core/Ref.h"
#include "games/solo/common/WaypointBoat.h"

namespace dragonboat {

class BLZPlayerControl : public solo::WaypointBoat {
public:
    // The rower's clips: the dragon boats call it `body`.
    engine::Ref<engine::Animation>& body = playerBody;

    BLZPlayerControl() : WaypointBoat(solo::kDragonBoat) {}

protected:
    void Finish() override;
    void WriteProgress(float progress) override;
};

class BLZAIControl : public solo::WaypointBoat {
public:
    engine::Ref<engine::Animation>& body = playerBody;

    BLZAIControl() : WaypointBoat(solo::kComputerDragonBoat) {}

protected:
    void Start() override;
    void Finish() override;
    void WriteProgress(float progress) override;
};

}  // namespace dragonboat
