#pragma once
// The single-player race's speed effect: the main texture of two flowing objects (`pre`, `pre2`)
// tiles faster the faster the machine rows. Once a second it samples the machine's speed and eases
// the horizontal tiling towards min(0.7 + 0.5 × speed / 7, 1.2) over `durationXValue`, or towards
// 0 for a stopped machine. It runs while the race runs and stands still while it is paused.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"

namespace rowingrooms {

class BJSSTPowerTX : public engine::Component {
public:
    static constexpr float kSlowestTiling = 0.7f;
    static constexpr float kFastestTiling = 1.2f;
    // The machine's speed (m/s) that reaches the fastest tiling.
    static constexpr float kFastestSpeed = 7;

    float tiling_X = 0;
    float lastTiling_X = 0;
    float targetTiling_X = 0;
    engine::AnimationCurve curveXValue = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float durationXValue = 1;
    float timeXValue = 0;
    bool isChangeXValue = false;
    engine::Ref<engine::GameObject> pre;
    engine::Ref<engine::GameObject> pre2;

    // One step: start an easing towards the machine's tiling, or advance the running one.
    void SetX();
    // The tiling of a machine speed.
    [[nodiscard]] static float SetLiuGuang(float speed);

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Update() override;

private:
    void ApplyTiling() const;
};

}  // namespace rowingrooms
