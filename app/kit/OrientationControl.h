#pragma once
// Holds the screen in one orientation for the first seconds of a scene, while the platform may
// still rotate it, then removes its object.

#include "engine/core/Component.h"
#include "engine/core/Screen.h"

class OrientationControl : public engine::Component {
public:
    // How long the orientation is held.
    static constexpr float kHoldSeconds = 10.f;

    engine::ScreenOrientation orientation = engine::ScreenOrientation::Portrait;

protected:
    void Awake() override;
    void Update() override;
};
