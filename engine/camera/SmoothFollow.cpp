/*
 * Trails a target with a camera in steps that start from the camera's present transform, so Follow
 * itself keeps no state between frames. LateUpdate feeds it the component's settings and the frame
 * time.
 */
#include "engine/camera/SmoothFollow.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace engine {

void SmoothFollow::Follow(Transform& camera, const Transform& target, float distance, float height,
                          float heightDamping, float rotationDamping, float deltaTime) {
    const Vector3 targetPosition = target.position();
    // With damping 3 and a frame of 0.02 s, 6% of the remaining angle is closed.
    const float yaw =
        Mathf::LerpAngle(camera.eulerAngles().y, target.eulerAngles().y, rotationDamping * deltaTime);
    const float level =
        Mathf::Lerp(camera.position().y, targetPosition.y + height, heightDamping * deltaTime);
    Vector3 position = targetPosition - Quaternion::Euler(0, yaw, 0) * Vector3::forward() * distance;
    // Height is eased separately, so it replaces the target's own; LookAt comes last because it
    // needs the final position.
    position.y = level;
    camera.SetPosition(position);
    camera.LookAt(target);
}

void SmoothFollow::LateUpdate() {
    if (Transform* followed = target_.get())
        Follow(transform(), *followed, distance_, height_, heightDamping_, rotationDamping_,
               Time::deltaTime());
}

}  // namespace engine
