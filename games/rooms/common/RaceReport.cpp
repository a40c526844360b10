/*
 * Decides by a clock that Step advances when a figure's state goes out: ShouldSend compares the
 * state with the remembered one, and Sent, unlike Remember, also restarts the refresh interval.
 */
#include "games/rooms/common/RaceReport.h"

namespace rooms {

bool RaceReport::Step(float deltaTime) {
    curTime += deltaTime;
    return curTime - lastTime >= kSendInterval;
}

bool RaceReport::ShouldSend(const engine::Vector3& position, const engine::Quaternion& rotation,
                            int animation, float distance) const {
    // The limit bounds the squared length, so a move under 0.00001 counts as none. The all-zero
    // starting heading gives a dot product of 0, hence a change.
    const bool unchanged = (position - lastPos).sqrMagnitude() < 1e-10f &&
                           engine::Quaternion::Dot(rotation, lastRot) > 0.999999f && animation == mylastani;
    const bool due = distance > 0 && curTime - lastTime2 > kRefreshInterval;
    return !unchanged || due;
}

void RaceReport::Remember(const engine::Vector3& position, const engine::Quaternion& rotation,
                          int animation) {
    lastPos = position;
    lastRot = rotation;
    mylastani = animation;
}

void RaceReport::Sent(const engine::Vector3& position, const engine::Quaternion& rotation, int animation) {
    Remember(position, rotation, animation);
    lastTime2 = curTime;
}

}  // namespace rooms
