#pragma once
// The slalom's trigger zones, each reacting when the skier (a collider tagged "Player") enters:
// a gate costs 50 points and starts the skier's speed build-up again, a score item gives 100,
// the finish ends the run. A gate or an item is the zone's parent object, hidden once passed.

#include "engine/core/Component.h"

namespace ski {

class GSSJTriggerQiMen : public engine::Component {
public:
    static constexpr int kCost = 50;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

class GSSJTriggerGetScore : public engine::Component {
public:
    static constexpr int kGain = 100;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

class GSSJTriggerEndPoint : public engine::Component {
protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace ski
