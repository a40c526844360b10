#pragma once
// What the two boats of the single-player race share (the user's BJSSTPlayerControl and the
// computer's BJSSTPlayerAIControl): a rower ("MAN01" or "GIRL01", with the clips "Idle", "Left" and
// "Right") moved by a character controller, a splash while it moves, and the hits. When a boat runs
// into the other's hit zone (BJSSTRollTrigger) the boat whose zone was entered spins three full
// turns in place, its rower turning, and the boat that entered it gets a spark and 3 s of
// protection; meanwhile the boat's own hit zone is hidden, so a protected or spinning boat takes no
// hit.
//
// One frame of a boat: nothing while the race is paused; while it runs the spin (`isCollider`) or
// the boat's racing steps; once it is over it stops and stands; then its clip.

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CollisionFlags.h"

namespace rowingrooms {

class BJSSTBoat : public engine::Component {
public:
    static constexpr const char* kMan = "MAN01";
    static constexpr const char* kWoman = "GIRL01";
    // Three full turns.
    static constexpr float kSpinDegrees = 1080;
    static constexpr float kProtectionSeconds = 3;
    // The rower sits leaning back a little.
    static constexpr float kRowerPitch = -5;

    engine::Ref<engine::Animation> playerBody;
    engine::Ref<engine::CharacterController> cc;
    engine::CollisionFlags collisionflags = engine::CollisionFlags::None;
    float gravity = 10;
    float baseSpeed = 3;
    float moveSpeed = 0;
    float rotateSpeed = 50;
    int rotate = 0;        // 0 straight, 1 left, 2 right
    int curAnimation = 0;  // 0 "Idle", 1 "Left", 2 "Right"
    int lines = 0;         // crossings of the end line
    bool isCollider = false;
    engine::Ref<engine::GameObject> hitTrigger;
    float rollSpeed;
    float rollDis = 0;
    bool isCreateHit = false;
    bool isWuDi = false;
    float wuDiTime = 0;
    engine::Ref<engine::GameObject> txShuiHua;
    std::string txHit;  // the template of a hit spark
    engine::Ref<engine::GameObject> txYun;
    engine::Ref<engine::GameObject> txZhuanQuan;
    engine::Ref<engine::Transform> path;
    engine::Ref<engine::Transform> curNode;
    std::string pathName;
    int index = 0;
    std::string nodeTag;

    void Move();
    void WaterEffects();
    void CreateTXHit();
    void SetRoll();
    void SetAnimation();
    void Stop();
    // Turns towards the current node, as the boats of the rowing games do.
    void RotateTo();
    void PlayAnimation(const std::string& animationName);
    void PlayAnimation(const std::string& animationName, float speed);
    // The speed of a level or number key: 0 stops, 1 to 6 row faster and faster.
    [[nodiscard]] static float LevelFactor(int level);

protected:
    explicit BJSSTBoat(float spinDegreesPerSecond) : rollSpeed(spinDegreesPerSecond) {}

    void RegisterMethods(engine::MethodTable& table) override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Picks the rower, shows it and clears the race state; the boat's own reset follows.
    void InitBoat(bool woman);
    // Every racing frame, spinning or not, before the spin or the racing steps.
    virtual void EveryRacingFrame() {}
    virtual void RacingSteps() = 0;

private:
    bool spinStarted_ = false;
};

}  // namespace rowingrooms
