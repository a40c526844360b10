#pragma once
// The user's own rider figure. The bicycle's speed (or, without a machine, the number keys 0-6
// as levels of 5 km/h) moves it on its character controller; by the scene's movement type it
// rides freely, pitching with the ground under its two wheels (0), is steered with the machine's
// turn keys or A and D, with a wrong-way sign against the course's checkpoints (1), or follows the
// course's path nodes (2). Leaving a bend zone turns it by 90° over the bend ("IEAutoRotate").
// It shows a wind effect from speed level 5 and plays the bicycle animation that the others see.
//
// Every scene figure carries one, switched off; the race controller switches on the own one.

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/TextMesh.h"

namespace cyclingrooms {

class CCAutoRotateTrigger;

class CCPlayerControl : public engine::Component {
public:
    enum Type : int { Free = 0, Steered = 1, PathFollowing = 2 };
    static constexpr float kKeyboardLevelSpeed = 5;  // km/h per level
    static constexpr float kKmhPerAnimationStep = 6;
    static constexpr const char* kBendRoutine = "IEAutoRotate";
    static constexpr const char* kBendTag = "RotateTrigger";
    static constexpr const char* kCheckpointStem = "CPoint (";
    // After the race controller's polls, before the HUD.
    static constexpr int kExecutionOrder = 0;

    int type = Free;
    float baseSpeed = 1;
    float maxSpeed = 0;
    float moveSpeed = 0;
    float gravity = 10;
    engine::Vector3 rotateSpeed{20, 40, 0};
    float rotateSpeedNeo = 40;
    int rotate = 0;
    int rotateDirection = 0;
    bool isCanControl = true;
    bool wheelFrontOnFloor = false;
    bool wheelBackOnFloor = false;
    int animationID = 0;
    int lastAnimationID = 0;
    float animationSpeed = 1;
    engine::Ref<engine::Animation> myAnimation;
    engine::Ref<engine::CharacterController> controller;
    engine::Ref<engine::TextMesh> usernameText;
    // The wrong-way check.
    engine::Ref<engine::Transform> nxPoint;
    int nxIndex = 0;
    int lastNXIndex = 0;
    engine::Ref<engine::Transform> currentPoint;
    engine::Ref<engine::GameObject> spriteNiXing;
    // The wind effect.
    std::string txFeng;
    engine::Ref<engine::GameObject> curTXFeng;
    // The path.
    engine::Ref<engine::Transform> path;
    std::string pathName;
    int index = 0;
    engine::Ref<engine::Transform> curNode;
    float autoRotateSpeed = 100;
    // The automatic bend.
    bool isRotate = false;
    engine::AnimationCurve rotateCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float rotateLength = 4.1f;
    float rotateExtra = 0;
    float rotateSpeedExtra = 0;
    bool directionZ = true;
    engine::Vector3 startAngles;
    engine::Vector3 startPosition;
    float rotateDetail = 0;
    int roadIndex = 0;

    // The turn code of an input (-1 left, 1 right, 0 none) with the wheels on the ground.
    [[nodiscard]] static int TurnCode(int input, bool front, bool back);
    // Pitch and yaw in degrees per second of a turn code.
    [[nodiscard]] engine::Vector3 TurnRates(int code) const;
    // The pedalling of a speed in km/h: the animation id (a 6 km/h step each, at most 6) and the
    // clip's speed.
    struct Pedalling {
        int id;
        float speed;
    };
    [[nodiscard]] static Pedalling PedallingAt(float kmh);
    // The speed level of a speed in km/h.
    [[nodiscard]] static int SpeedLevel(float kmh);
    void SetSpeed();
    void PlayAnimation(const std::string& clip, float speed);
    // Back to the base speed, moved by the velocity's x and z; nothing calls it.
    void CollisionBack(const engine::Vector3& velocity);
    // The clip of the current animation id; nothing calls it.
    void UpdateAnimation();
    // The bend of the zone just left: starts "IEAutoRotate", completing a running bend first.
    void StartBend(const CCAutoRotateTrigger& zone);

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void ControlMethod();
    void MoveFree();
    void MoveSteered();
    void MovePath();
    void MoveForward();
    [[nodiscard]] int TurnInput() const;
    void TurnAnimation(int input);
    void CheckWrongWay();
    void UpdateWind();
    void OwnAnimation(bool turning);
    void PlayClip(int id);
    void EndBend();
    [[nodiscard]] engine::Transform* Child(engine::Transform* parent, const std::string& stem, int n) const;
    engine::Routine IEAutoRotate();

    bool turning_ = false;
};

}  // namespace cyclingrooms
