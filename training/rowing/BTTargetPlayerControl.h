#pragma once
// The endless strip of the lane: its slots slide one place on every `duration` seconds, each from
// its own rest place and scale towards those of the next slot (the last towards the first), the
// slot before the last fading out on the way; the last slot is off while they slide and comes
// back on as the strip starts over. So the lane seems to run on without end. It goes on through
// every pause.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace rowing {

class BTTargetPlayerControl : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> rectangle;  // the slots, in order
    std::vector<engine::Vector3> rectanglePosition;
    std::vector<engine::Vector3> rectangleScale;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float duration = 1;
    float time = 0;
    bool isMove = true;
    int curRect = 0;  // the last slot

protected:
    void Start() override;
    void Update() override;

private:
    void Slide(float k) const;
};

}  // namespace rowing
