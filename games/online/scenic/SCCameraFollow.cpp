/*
 * Steps the camera through three views by copying each one's distance and height into the active
 * pair, which LateUpdate feeds to the smooth follow.
 */
#include "games/online/scenic/SCCameraFollow.h"

#include "engine/camera/SmoothFollow.h"
#include "engine/core/Time.h"

namespace scenic {

void SCCameraFollow::Start() {
    // This already advances the mode, so the opening view is the one after followMode's initial
    // value: THIRD opens as FIRST.
    ChangeFollowMode();
}

void SCCameraFollow::ChangeFollowMode() {
    switch (followMode) {
        case FollowMode::FIRST:
            followMode = FollowMode::DOWN;
            distance = distanceDown;
            height = heightDown;
            break;
        case FollowMode::THIRD:
            followMode = FollowMode::FIRST;
            distance = distanceFirst;
            height = heightFirst;
            break;
        // Reached from DOWN, which closes the cycle FIRST, DOWN, THIRD.
        default:
            followMode = FollowMode::THIRD;
            distance = distanceThird;
            height = heightThird;
            break;
    }
}

void SCCameraFollow::LateUpdate() {
    if (target)
        engine::SmoothFollow::Follow(transform(), *target, distance, height, heightDamping, rotationDamping,
                                     engine::Time::deltaTime());
}

}  // namespace scenic
