#pragma once
// When a room race sends the own figure's state: the physics steps count the time while the game
// socket is connected; from 1.5 s on, every 0.1 s the state is checked and sent when its
// position, heading or animation changed since the last send, or, with a distance, 5 s after
// the last send. A lost connection forgets the animation last sent, so that the first check
// after the reconnect sends. Both room-race families (the rowing boats and the cycling riders)
// report through it.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace rooms {

class RaceReport {
public:
    static constexpr float kSendInterval = 0.1f;
    static constexpr float kRefreshInterval = 5;

    float curTime = 0;      // physics time counted while connected
    float lastTime = 1.5f;  // of the last check
    float lastTime2 = 0;    // of the last state sent
    engine::Vector3 lastPos;
    // Nothing sent yet: no heading equals this one.
    engine::Quaternion lastRot{0, 0, 0, 0};
    int mylastani = 0;

    // The connection is down: the first check after it is back sends.
    void Disconnected() { mylastani = -1; }
    // Counts one physics step; true when a check is due.
    [[nodiscard]] bool Step(float deltaTime);
    // The check has run (whether or not it sent).
    void Checked() { lastTime = curTime; }
    // The state differs from the last one sent, or a distance above 0 has not been sent for 5 s.
    [[nodiscard]] bool ShouldSend(const engine::Vector3& position, const engine::Quaternion& rotation,
                                  int animation, float distance) const;
    // The state went out now (an end message too, which resets nothing of the timing).
    void Remember(const engine::Vector3& position, const engine::Quaternion& rotation, int animation);
    void Sent(const engine::Vector3& position, const engine::Quaternion& rotation, int animation);
};

}  // namespace rooms
