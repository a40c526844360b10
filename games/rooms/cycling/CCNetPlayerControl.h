#pragma once
// The figure of another rider of the race: it glides to each position that the network half
// pushes (the game kit's PoseGlide, in every physics step), turns towards the reported rotation
// by `damping` per second, shows the rider's name once and pedals with the reported animation.
// It starts switched off; the network half switches it on when it first sees the rider.

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/TextMesh.h"
#include "games/common/PoseGlide.h"

namespace cyclingrooms {

// The bicycle clips by animation id, shared by the own and the remote figures.
struct CCBikeClip {
    const char* name;
    // The speed of the clip; below 0 the move speed of the id applies.
    float speed;

    static constexpr float kMoveSpeed = -1;
    [[nodiscard]] static CCBikeClip Of(int id);
    // The move speed that an id up to 6 pedals with.
    [[nodiscard]] static float MoveSpeed(int id);
};

class CCNetPlayerControl : public engine::Component {
public:
    std::string username;
    engine::Ref<engine::TextMesh> nameText;
    engine::Ref<engine::Animation> myAnimation;
    float damping = 10;
    gamekit::PoseGlide glide;
    int animationID = 0;
    float animationSpeed = 1;

    // Only while the figure has no name yet.
    void SetUsername(const std::string& name);
    void UpdatePosition(const engine::Vector3& position);
    void UpdateRotation(const engine::Quaternion& rotation);
    // Takes the id, then plays its clip.
    void UpdateAnimation(int id);
    // Plays the clip of `id` at the speed that the stored animationID gives.
    void BikeAnimation(int id);

protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace cyclingrooms
