#pragma once
// The rowing-technique demo of the course's intro: its explanation panels one after another, each
// with a camera move over its first two seconds and its own length, the demo rower showing the leg
// drive (panel 2), the arm pull (panel 3), the back swing (panel 4) and the whole stroke (panel 5).
// It starts again at panel 0 each time it is shown. Effect entries may be empty.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "games/common/ObjectSwitch.h"
#include "training/course/BCPlayerControl.h"

namespace course {

class BCRuleControl : public engine::Component {
public:
    static constexpr float kCameraMove = 2;  // seconds of a panel's camera move

    engine::Ref<BCPlayerControl> player;
    engine::Ref<engine::Transform> cameraObj;
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    std::vector<float> duration;
    std::vector<engine::Vector3> cameraPostionFrom;
    std::vector<engine::Vector3> cameraPostionTo;
    std::vector<engine::Vector3> cameraAngleFrom;
    std::vector<engine::Vector3> cameraAngleTo;
    gamekit::ObjectList rules;
    gamekit::ObjectList txTieXie;
    std::int32_t index = 0;
    std::int32_t lastIndex = -1;
    float playTime = 0;
    bool isPlay = false;
    bool isPause = false;

    void Init();
    void PlayRule();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void MoveCamera(int panel, float phase) const;
    void SetEffect(int panel, bool shown) const;
    void SetRower(int panel);
};

}  // namespace course
