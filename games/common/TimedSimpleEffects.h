#pragma once
// The timed effects without a curve: a steady spin, removal after a while, and hiding after a
// while.

#include "engine/core/Component.h"

namespace gamekit {

// Turns its object by (x, y, z) degrees per second about its own axes, for ever.
class CommonTimedRotate : public engine::Component {
public:
    float x = 0;
    float y = 0;
    float z = 0;

protected:
    void Update() override;
};

// Removes its object `length` seconds after it starts.
class CommonTimedDestroy : public engine::Component {
public:
    float length = 1;

protected:
    void Start() override;
};

// Deactivates its object once it has been enabled for more than `duration` seconds.
class CommonTimedInactive : public engine::Component {
public:
    float duration = 3;
    float waitTime = 0;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace gamekit
