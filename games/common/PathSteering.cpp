/*
 * Finds course nodes by their child names and turns a boat towards one by yaw alone, without
 * moving it.
 */
#include "games/common/PathSteering.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace gamekit {

engine::Transform* PathSteering::Node(const engine::Transform* path, const std::string& pathName, int i) {
    return path ? path->Find(pathName + " (" + std::to_string(i) + ")") : nullptr;
}

void PathSteering::TurnTowards(engine::Transform& boat, const engine::Transform* node,
                               float degreesPerSecond) {
    if (!node)
        return;
    const float fromYaw = boat.eulerAngles().y;
    // LookAt serves only to work out the wanted yaw; the rotation it leaves is replaced below,
    // which also levels the boat.
    boat.LookAt(node->position());
    const float towardYaw = boat.eulerAngles().y;
    // Angles wrap, so from 350 to 10 degrees the boat turns 20 forwards, not 340 back.
    const float yaw =
        engine::Mathf::MoveTowardsAngle(fromYaw, towardYaw, degreesPerSecond * engine::Time::deltaTime());
    boat.SetEulerAngles(engine::Vector3(0, yaw, 0));
}

}  // namespace gamekit
