#pragma once
// The wheel sensors of a rider: each sits on a trigger zone at its wheel and tells the rider whether
// that wheel touches a road (an object tagged "Road") while it enters, stays in or leaves the zone.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace citycycling {

class CSBikePlayer;

class CSWheel : public engine::Component {
public:
    static constexpr const char* kRoadTag = "Road";

    engine::Ref<CSBikePlayer> playerControl;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // Sets the rider's flag of this wheel.
    virtual void SetOnFloor(CSBikePlayer& rider, bool onFloor) const = 0;

private:
    void Touch(const engine::Collider& other, bool onFloor) const;
};

class CSWheelFront : public CSWheel {
protected:
    void SetOnFloor(CSBikePlayer& rider, bool onFloor) const override;
};

class CSWheelBack : public CSWheel {
protected:
    void SetOnFloor(CSBikePlayer& rider, bool onFloor) const override;
};

}  // namespace citycycling
