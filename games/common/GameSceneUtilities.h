#pragma once
// Scene utilities of the game scenes: landscape orientation, keeping a prop or rider aligned with
// the ground under it, and a swipe logger.

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace gamekit {

// Turns the screen to landscape-left when the scene starts.
class CommonLandScape : public engine::Component {
protected:
    void Start() override;
};

// Leans its object onto the ground: every frame a ray from the object down its own up axis (at
// most 100 units, against the layer "Terrain") finds the ground, and the object turns a tenth of
// the way towards facing along the ground with the ground's normal as its up.
class CommonVertical_ter : public engine::Component {
public:
    static constexpr float kReach = 100;
    static constexpr float kTurnPerFrame = 0.1f;

protected:
    void Update() override;
};

// Logs "right445" or "left123" for swipes: while the pointer drags, every `offsetTime` seconds the
// way travelled since the last look is compared with `SlidingDistance` pixels.
class CommonFingerSlider : public engine::Component {
public:
    float offsetTime = 0.1f;
    float SlidingDistance = 50;

protected:
    void Update() override;

private:
    void Compare(const engine::Vector2& current) const;

    engine::Vector2 remembered_;
    float sinceLook_ = 0;
};

}  // namespace gamekit
