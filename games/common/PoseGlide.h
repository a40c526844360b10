#pragma once
// The glide of a remote rider, boat or avatar to the position its peer last reported: each push
// starts a glide from where the object stands to the pushed position that covers the distance
// along a curve (linear by default) within `timeLength`. A family that pushes the stored
// position every frame so covers the share frame time / timeLength of what is left each frame
// (all of it in a frame that long) and settles on the reported position.
//
//   glide.UpdatePosition(transform().position(), reported);   // on every push
//   transform().SetPosition(glide.Advance(Time::deltaTime()));  // every frame

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace gamekit {

class PoseGlide {
public:
    static constexpr float kDefaultTimeLength = 0.1f;

    PoseGlide() = default;
    explicit PoseGlide(float timeLength) : timeLength_(timeLength) {}

    void SetCurve(engine::AnimationCurve curve) { curve_ = std::move(curve); }
    // Starts a glide from `current` to `target`.
    void UpdatePosition(const engine::Vector3& current, const engine::Vector3& target);
    // The position after `deltaTime` more seconds of the glide.
    [[nodiscard]] engine::Vector3 Advance(float deltaTime);

    [[nodiscard]] float detail() const { return detail_; }
    [[nodiscard]] float timeLength() const { return timeLength_; }
    [[nodiscard]] const engine::Vector3& basePos() const { return basePos_; }
    [[nodiscard]] const engine::Vector3& moveDistance() const { return moveDistance_; }

private:
    engine::AnimationCurve curve_ = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float timeLength_ = kDefaultTimeLength;
    float detail_ = 0;
    engine::Vector3 basePos_;
    engine::Vector3 moveDistance_;
};

}  // namespace gamekit
