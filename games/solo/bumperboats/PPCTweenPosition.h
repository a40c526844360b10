#pragma once
// Scene helper of the match: moves its object from the local position it had at start by
// `changePosition` × curve(t / `duration`) in every frame while t, the time since start, is at
// most `duration`.

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace bumperboats {

class PPCTweenPosition : public engine::Component {
public:
    engine::Vector3 changePosition;
    float duration = 1;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 startPosition_;
    float time_ = 0;
};

}  // namespace bumperboats
