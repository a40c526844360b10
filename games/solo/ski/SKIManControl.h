#pragma once
// The ski course's skier. Its speed follows the ski machine's speed level (or W and S in the
// keyboard mode), it turns by itself towards the next of the course's nodes at up to 100° a
// second, rolls every 6 to 9 nodes (or on the F key) for 1.9 s, shows speed, distance and
// calories, and fills the lap progress bar from its distance along the checkpoints.
//
// While it moves it carries the speed effect, a copy of the template `texiao` named
// "sudu(Clone)"; the skier keeps a handle to the copy it made, and the stop destroys it.

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace ski {

class SKIManControl : public engine::Component {
public:
    // Clip codes of `myAnimation`.
    static constexpr int kIdle = 0;
    static constexpr int kRoll = 9;
    static constexpr int kLeft = 10;
    static constexpr int kMoveFast = 11;
    static constexpr int kRight = 12;
    static constexpr int kLastNode = 20;
    static constexpr float kRollSeconds = 1.9f;
    static constexpr float kTurnPerSecond = 100;
    static constexpr float kKeyboardFactor = 0.2f;
    // Nodes between two rolls: a whole number from kFewestNodes to kMostNodes.
    static constexpr int kFewestNodes = 6;
    static constexpr int kMostNodes = 9;

    int playerId = 0;
    float baseSpeed = 70;
    std::vector<float> speedTimes;
    float gravity = 10;
    engine::Ref<engine::CharacterController> controller;
    engine::Ref<engine::Animation> animation;
    float moveSpeed = 0;
    float lastSpeed = 0;
    int myAnimation = kIdle;
    int myLastAnimation = kIdle;
    engine::Ref<engine::GameObject> path;
    std::string pathName;
    std::string nodeTag;
    int index = 0;
    engine::Ref<engine::GameObject> curNode;
    bool isRoll = false;
    float rollTime = 0;
    int count = 0;
    int curCount = 0;
    engine::Ref<engine::GameObject> sound;
    engine::Ref<engine::UILabel> labelSpeed;
    engine::Ref<engine::UILabel> labelDistace;
    engine::Ref<engine::UILabel> labelCalories;
    // The speed effect's template, "sudu".
    std::string texiao;
    bool isCreate = false;
    bool isMove = false;
    float curDis = 0;
    float playerDistanceCheck = 0;
    int curIndex = 0;
    int lastIndex = 0;
    int curLine = 1;
    // The parent of the checkpoints "Cube0" onwards, and the last checkpoint passed.
    engine::Ref<engine::GameObject> checkPoints;
    engine::Ref<engine::GameObject> distanceCheckPoint;
    engine::Ref<engine::UISprite> lineFront;

    void SetSpeed();
    void Move();
    void RotateTo();
    void Roll();
    void SetAnimation();
    void SetData();
    void GetPlayerDistance();

    // Kept from the slalom's key steering; the course steers by its nodes and does not call them.
    void SetRotate();
    void RotateStatus();
    void SetRotateSpeed(float degreesPerSecond);
    void PlayAnimation(const std::string& animationName, float speed);

    // The speed effect the skier carries now, or none.
    [[nodiscard]] engine::GameObject* speedEffect() const { return effect_.get(); }

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void StartRoll();
    void StopMoving();
    void CreateEffect();
    [[nodiscard]] engine::GameObject* Node(int node) const;
    [[nodiscard]] engine::GameObject* CheckPoint(int checkPoint) const;
    [[nodiscard]] static int NodesToNextRoll();

    engine::Ref<engine::GameObject> effect_;
    int warnedLevel_ = -1;
    // The key steering of SetRotate and RotateStatus.
    int rotate_ = 0;
    float rotateSpeed_ = 50;
};

}  // namespace ski
