#pragma once
// The skiers' key steering, with the yaw y in degrees from 0 to 360 (0 straight ahead): the left
// key turns left until 30° left of straight, the right key right until 30° right (the left key
// wins when both are held), and when both are let go the skier swings back and snaps to straight
// within 5°. The steering codes turn the yaw at a rate in degrees a second.

#include "engine/core/Transform.h"

namespace ski {

class KeySteering {
public:
    enum Rotate : int { Straight = 0, TurnLeft = 1, TurnRight = 2 };
    enum Clip : int { LeftClip = 10, RightClip = 12 };
    static constexpr float kTurnLimit = 30;
    static constexpr float kSnap = 5;

    // One frame of the keys: sets `rotate`, and `clip` to the side's clip while a key is held or
    // to `restClip` when the skier comes back to straight.
    static void Steer(engine::Transform& skier, bool left, bool right, int& rotate, int& clip, int restClip);
    // Turns by the code: 1 left and 2 right by `degreesPerSecond`; 3 to 8 also tilt the pitch by a
    // fifth of it; 0 not at all. The roll angle ends at 0. False for a code it does not know.
    static bool Turn(engine::Transform& skier, int rotate, float degreesPerSecond, float seconds);

    [[nodiscard]] static float Yaw(const engine::Transform& skier);
    static void SetYaw(engine::Transform& skier, float degrees);

    KeySteering() = delete;
};

}  // namespace ski
