#pragma once
// Slope resistance of the scenic ride: it keeps the own rider tilted to the ground under it and
// sets the bicycle's resistance level every frame from the rider's pitch, so that climbs steeper
// than 5 degrees get harder to pedal (10 just beyond 5 degrees, one level more per degree, 20 at
// most); flat road and every downhill take the minimum.

#include <cstdint>

#include "engine/core/Component.h"

namespace scenic {

class SCResistanceControl : public engine::Component {
public:
    static constexpr float kGroundRayLength = 100;
    static constexpr float kAlignFraction = 0.1f;

    std::int32_t baseResistance = 10;
    std::int32_t minResistance = 0;
    std::int32_t maxResistance = 20;
    std::int32_t resistance = 0;

    // The level for a pitch in the engine's Euler convention (0 to 360 degrees, nose up just
    // below 360).
    [[nodiscard]] std::int32_t LevelForPitch(float x) const;
    // Leaving the ride: the control stops and the bicycle goes back to level 0.
    void Stop();

protected:
    void Start() override;
    void Update() override;

private:
    void AlignToGround();
    void SetResistance(std::int32_t level);
};

}  // namespace scenic
