/*
 * Splits key steering into a decision and a motion that share the caller's `rotate` code. Steer
 * reads the yaw and picks the code and the clip, and Turn then applies that code for one frame's
 * time. Steer moves the skier itself only when it sets the yaw to 0.
 */
#include "games/solo/ski/KeySteering.h"

#include "engine/math/Mathf.h"

namespace ski {

float KeySteering::Yaw(const engine::Transform& skier) {
    return engine::Mathf::Repeat(skier.eulerAngles().y, 360);
}

void KeySteering::SetYaw(engine::Transform& skier, float degrees) {
    const engine::Vector3 angles = skier.eulerAngles();
    skier.SetEulerAngles(engine::Vector3(angles.x, degrees, angles.z));
}

void KeySteering::Steer(engine::Transform& skier, bool left, bool right, int& rotate, int& clip,
                        int restClip) {
    const float y = Yaw(skier);
    const auto snap = [&] {
        rotate = Straight;
        SetYaw(skier, 0);
        clip = restClip;
    };
    if (left) {
        // The yaw wraps at 360, so left of straight means just under 360: at 340 the turn goes on,
        // at 330 it stops. A yaw on the right side, such as 20, may also turn left through 0.
        rotate = (y > 360 - kTurnLimit || y < 180) ? TurnLeft : Straight;
        clip = LeftClip;
    } else if (right) {
        rotate = (y > 180 || y < kTurnLimit) ? TurnRight : Straight;
        clip = RightClip;
    } else if (y > 0 && y < 90) {
        if (y < kSnap)
            snap();
        else
            rotate = TurnLeft;
    } else if (y > 180) {
        if (y > 360 - kSnap)
            snap();
        else
            rotate = TurnRight;
    } else {
        // Reached at exactly 0 and from 90 to 180, where the yaw jumps to 0 without a swing.
        SetYaw(skier, 0);
        if (rotate != Straight) {
            rotate = Straight;
            clip = restClip;
        }
    }
}

bool KeySteering::Turn(engine::Transform& skier, int rotate, float degreesPerSecond, float seconds) {
    const float turn = degreesPerSecond * seconds;
    // At 50 degrees a second and 0.02 s the yaw moves 1 degree and the pitch 0.2.
    const float tilt = turn / 5;
    float yaw = 0;
    float pitch = 0;
    bool known = true;
    switch (rotate) {
        case Straight:
            break;
        case TurnLeft:
            yaw = -turn;
            break;
        case TurnRight:
            yaw = turn;
            break;
        case 3:
            pitch = tilt;
            break;
        case 4:
            pitch = -tilt;
            break;
        case 5:
            yaw = -turn, pitch = tilt;
            break;
        case 6:
            yaw = -turn, pitch = -tilt;
            break;
        case 7:
            yaw = turn, pitch = tilt;
            break;
        case 8:
            yaw = turn, pitch = -tilt;
            break;
        default:
            known = false;
            break;
    }
    const engine::Vector3 angles = skier.eulerAngles();
    skier.SetEulerAngles(engine::Vector3(angles.x + pitch, angles.y + yaw, 0));
    return known;
}

}  // namespace ski
