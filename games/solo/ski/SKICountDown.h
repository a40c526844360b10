#pragma once
// The ski course's countdown, run when its object is shown: for 3, 2 and 1 a ding and the digit's
// picture swinging in for 1 s (its x and z angle along curves), then "go" with its picture scaling
// for 1.5 s; each picture's run is awaited before the next. The curves are read at the elapsed
// seconds. Then the music starts and the run begins (SKIGlobal.start).

#include <array>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace ski {

class SKICountDown : public engine::Component {
public:
    static constexpr float kDigitSeconds = 1;
    static constexpr float kGoSeconds = 1.5f;

    engine::AnimationCurve scaleCurve;
    engine::Vector3 refScale{100, 100, 1};
    engine::AnimationCurve moveCurve;
    float refPositionX = 100;
    engine::AnimationCurve angleCurve;
    float refAngleZ = 30;
    // Index 0 "go", 1 to 3 the digits.
    std::array<engine::Ref<engine::GameObject>, 4> CountDowns;
    int countTimes = 3;
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<const engine::AudioClip> ding;
    std::shared_ptr<const engine::AudioClip> go;
    engine::Ref<engine::GameObject> bgm;

    [[nodiscard]] engine::Routine CountNew();
    [[nodiscard]] engine::Routine MoveCountDown(engine::Ref<engine::GameObject> countDown, float duration);
    [[nodiscard]] engine::Routine ScaleCountDown(engine::Ref<engine::GameObject> countDown, float duration);

protected:
    void OnEnable() override;

private:
    void PlayOnce(const std::shared_ptr<const engine::AudioClip>& clip);
};

}  // namespace ski
