#pragma once
// The older race's camera before the start: it drifts `speed` units up and forward along its own
// axes in each frame (tied to the frame rate), during its first 10 s and until the race starts or
// ends; then it stays where it is.

#include "engine/core/Component.h"

namespace olderrowing {

class BGDRCameraControl : public engine::Component {
public:
    static constexpr float kDriftSeconds = 10;

    float speed = 0.1f;
    float time = 0;  // seconds since the component started

protected:
    void Update() override;
};

}  // namespace olderrowing
