#pragma once
// A computer bumper boat: it waits `waitLength` seconds, then picks a rival at random and a push
// between 1 and 7.1 and charges, turning toward the rival by spherical interpolation. A contact
// drops its target: after a ram it waits the full time again, after being rammed it picks at once.
// When it touches the border it is dropped back in and waits the full time before it chases.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "games/solo/bumperboats/PPCBasePlayer.h"

namespace bumperboats {

class PPCAIPlayerControl : public PPCBasePlayer {
public:
    engine::Ref<engine::Transform> target;
    float waitLength = 3;
    float waitTime = 0;
    engine::Vector2 speedRange{1, 7.1f};
    float randomSpeed = 0;

    void RandomTarget();
    void PlayerRotate() override;
    void PlayerMove() override;
    void ResetPosition(const engine::Vector3& downPosition) override;

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void FixedUpdate() override;
    void OnRam() override;
    void OnRammed() override;
};

}  // namespace bumperboats
