#pragma once
// Small scripts of the partner world's scene: the turning sky, an object that hides itself a
// while after it is shown, a move by an offset along a curve after a first delay, a cycle of
// rotations while shown, and the empty component of the hide-button.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "games/common/TimedCurveEffect.h"
#include "games/common/TimedSimpleEffects.h"

namespace partner {

// Turns the sky camera about the vertical axis.
class SkyboxControl : public engine::Component {
public:
    engine::Ref<engine::GameObject> skyboxCamera;  // scene
    float rotateSpeed = -0.5f;                     // degrees per second

protected:
    void Update() override;
};

// The kit's timed hiding as one timed call ("SetInactive") `duration` seconds (its length) after
// each enabling, rather than by counting frames.
class TimedInactive : public gamekit::CommonTimedInactive {
public:
    void SetInactive();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void OnEnable() override;
    void Update() override {}
};

// The kit's curve move of the local position, by the offset `to` from where the object stands
// when enabled, after a delay that acts only the first time.
class TimedTranslate : public gamekit::TimedCurveEffect {
public:
    float delay = 0;

    TimedTranslate() { toIsOffset = true; }

protected:
    void OnEnable() override;
    void Update() override;
    void Apply(const engine::Vector3& value) override;
};

// Cycles its object's local rotation through `angles` while the object is shown.
class TamsuTimeAngle : public engine::Component {
public:
    std::vector<engine::Vector3> angles;  // scene
    int index = 0;
    float changeInterval = 0.5f;

    [[nodiscard]] engine::Routine TimeAngle();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void OnEnable() override;
};

// The hide-button's own component: it does nothing.
class yingcanganniu : public engine::Component {};

}  // namespace partner
