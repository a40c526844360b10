#pragma once
// The boat of another member of the race: it glides to each position that the boat sync pushes
// (the game kit's PoseGlide, in every physics step), turns towards the reported heading by
// `damping` per second, shows the member's name and rows with the reported stroke. It starts
// switched off and hidden; the boat sync switches it on when it first sees the member.

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "games/common/PoseGlide.h"
#include "games/rooms/common/BGDRBoatPlayer.h"

namespace rooms {

class NetPlayerControl : public BGDRBoatPlayer {
public:
    float damping = 10;
    // The glide to the last reported position (its curve, timeLength 0.1 s, detail, basePos,
    // moveDistace and updatePos).
    gamekit::PoseGlide glide;

    void SetPlayerName(const std::string& name);
    // A new glide from where the boat is to the reported position.
    void UpdatePosition(const engine::Vector3& pos);
    // This step's turn towards the reported heading.
    void UpdateRotation(const engine::Quaternion& rot);

protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace rooms
