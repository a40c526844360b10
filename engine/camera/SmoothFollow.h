#pragma once
// The follow camera of the game scenes: every frame, after everything has moved, the camera's
// heading eases towards the target's (rotationDamping: fraction per second), its height towards
// the target's height plus `height` (heightDamping), and it stands `distance` behind the target
// along that heading, looking at it. Nothing happens without a target.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class SmoothFollow final : public Component {
public:
    [[nodiscard]] Transform* target() const { return target_.get(); }
    void SetTarget(Transform* target) { target_ = target; }
    [[nodiscard]] float distance() const { return distance_; }
    void SetDistance(float distance) { distance_ = distance; }
    [[nodiscard]] float height() const { return height_; }
    void SetHeight(float height) { height_ = height; }
    [[nodiscard]] float heightDamping() const { return heightDamping_; }
    void SetHeightDamping(float damping) { heightDamping_ = damping; }
    [[nodiscard]] float rotationDamping() const { return rotationDamping_; }
    void SetRotationDamping(float damping) { rotationDamping_ = damping; }

    // One follow step of a camera; for camera scripts that pick their own distance and height.
    static void Follow(Transform& camera, const Transform& target, float distance, float height,
                       float heightDamping, float rotationDamping, float deltaTime);

protected:
    void LateUpdate() override;

private:
    Ref<Transform> target_;
    float distance_ = 10;
    float height_ = 5;
    float heightDamping_ = 2;
    float rotationDamping_ = 3;
};

}  // namespace engine
