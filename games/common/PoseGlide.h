#pragma once
// How the figure of another player (a remote boat, rider or avatar) follows the positions that the
// game server reports for it: each report starts a glide from where the figure stands to the
// reported position, along `curve` over `timeLength` seconds (the report interval), ending exactly
// there. A family that pushes the last report in every physics step makes the figure close, each
// step, the fraction step / timeLength of the gap: a smooth approach that never overshoots. Every
// multiplayer family moves its remote figures through this one helper; each keeps its own rule
// for turning and animating them.

#include <optional>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace gamekit {

class PoseGlide {
public:
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float timeLength = 0.1f;      // seconds of one glide
    float detail = 0;             // seconds into the current glide
    engine::Vector3 basePos;      // where the current glide began
    engine::Vector3 moveDistace;  // from basePos to the reported position
    bool updatePos = false;       // a glide is under way

    // The figure starts where it stands.
    void Begin(const engine::Vector3& current);
    // A new report: the glide starts afresh from the figure's current position.
    void UpdatePosition(const engine::Vector3& current, const engine::Vector3& reported);
    // One step of `deltaTime`: where the figure stands now, or none while no glide is under way.
    [[nodiscard]] std::optional<engine::Vector3> Step(float deltaTime);
};

}  // namespace gamekit
