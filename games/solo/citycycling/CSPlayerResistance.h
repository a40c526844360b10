#pragma once
// The slope resistance of the user's rider: every frame the rider's pitch becomes a resistance
// level (5 on flat road, 0.7 of a level per degree more on a climb and less on a descent, within
// 0 to 20), which is sent to the machine only when it changes. It runs from the first frame to the
// end of the scene, also once the race is over.

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace citycycling {

class CSPlayerResistance : public engine::Component {
public:
    engine::Vector2 resistanceRange{0, 20};
    int baseResistance = 5;
    int resistance = 0;
    int lastResistance = 0;
    float angleFactor = 0.7f;

    // The level of a pitch angle in degrees (0 to 360: 1 to 179 nose down, 181 to 359 nose up).
    [[nodiscard]] int ResistanceOfPitch(float pitchDegrees) const;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace citycycling
