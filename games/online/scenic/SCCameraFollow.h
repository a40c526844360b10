#pragma once
// The ride's follow camera: third person, first person or from above, cycled by the camera
// button; each step is the engine's follow step with the mode's distance and height.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace scenic {

class SCCameraFollow : public engine::Component {
public:
    enum class FollowMode { NONE = 0, THIRD = 1, FIRST = 2, DOWN = 3 };

    engine::Ref<engine::Transform> target;
    FollowMode followMode = FollowMode::THIRD;
    float distanceThird = 5;
    float heightThird = 1;
    float distanceFirst = 0.1f;
    float heightFirst = 0;
    float distanceDown = 0.1f;
    float heightDown = 5;
    float distance = 10;
    float height = 5;
    float heightDamping = 5;
    float rotationDamping = 5;

    // FIRST becomes DOWN, THIRD becomes FIRST, any other mode THIRD.
    void ChangeFollowMode();

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace scenic
