#pragma once
// The slalom's skier. It runs by the clock: the longer it skis without hitting a gate, the higher
// its speed level (1 to 6, a level every 2 s); the user steers it left and right with A and D or
// the ski machine's two pedals, within 30° of straight down the slope, and it swings back to
// straight when they are let go. After the finish it rolls for 2 s and stands.
//
// The clock's level goes through KelvoGlobal.playerSpeed: the skier writes it and reads it back in
// its own step, so the machine reader's level never drives the slalom. Without a machine but with
// the device plug-in (KelvoGlobal.connect false) the digit keys 0 to 6 set the speed instead.

#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"

namespace ski {

class GSSJPlayerControl : public engine::Component {
public:
    // Steering codes of `rotate` (KeySteering).
    enum Rotate : int { Straight = 0, TurnLeft = 1, TurnRight = 2 };
    // Clip codes of `curAnimation` (the speed codes are the levels 1 to 6).
    enum Clip : int {
        Idle = 0,
        FastLeft = 7,
        FastRight = 8,
        CenterToLeft = 9,
        Left = 10,
        CenterToRight = 11,
        Right = 12,
        Roll = 13
    };
    static constexpr float kRollSeconds = 2;

    engine::Ref<engine::Animation> playerBody;
    engine::Ref<engine::CharacterController> cc;
    float gravity = 10;
    float baseSpeed = 3;
    std::vector<float> speedTimes;
    int speedLevel = 0;
    float moveSpeed = 0;
    float lastSpeed = 0;
    float rotateSpeed = 50;
    int rotate = Straight;
    int curAnimation = Idle;
    int lastAnimation = Idle;
    engine::Ref<engine::GameObject> txHit;
    bool isHit = false;
    float rollTime = 0;
    float speedTime = 0;
    std::array<engine::Ref<engine::GameObject>, 3> path;
    int pathIndex = 1;
    std::string pathName;
    std::string nodeTag;
    int index = 0;
    engine::Ref<engine::GameObject> curNode;
    engine::Ref<engine::Transform> cameraTarget;

    void Init();
    // The speed level by the clock, into KelvoGlobal.playerSpeed, the shown speed and the distance.
    void SetSpeedLevel();
    void SetSpeed();
    void Move();
    void SetRotate();
    void RotateStatus();
    void SetHit();
    void SetAnimation();
    void SetCameraAngle();

    // Kept for other slopes; the slalom itself does not call them.
    // Changes to the lane `pathIndex` + `step` (0 to 2) and heads for its node of the same index.
    void SetMovePath(int step);
    // A side step: the fast clip of that side, turning the same way.
    void SetMove(int side);
    // Turns the yaw towards `curNode` by at most `rotateSpeed` degrees a second.
    void RotateTo();
    // The steering and moving step of a run, in one call.
    void Control();
    // Stands still: no speed, no turn, the idle clip.
    void Stop();
    // The roll clip.
    void SetRoll();

    // The yaw in degrees, from 0 to 360 (0 straight down the slope).
    [[nodiscard]] float Yaw() const;
    void SetYaw(float degrees);

protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    // The level of the clock: a level every 2 s, from 1 up to 6.
    [[nodiscard]] static int LevelOf(float seconds);
    // The digit key pressed this frame (main row or keypad), or -1.
    [[nodiscard]] static int PressedDigit();
    void RunAt(int level);
    void Stand();
    [[nodiscard]] engine::GameObject* LaneNode(int node) const;

    int warnedLevel_ = -1;
};

}  // namespace ski
