#pragma once
// The base of every boat of the room race, of both rowing room families: the player's own boat
// (driven by the rowing machine, or by the number keys without one) and the boats of the other
// members (which follow what the server reports). It holds the boat's speed rule (the device speed
// in metres per second, doubled into scene units per second, optionally capped), its move through
// the character controller, its race distance, and the stroke animation by id:
//
//   own boat, by id:   1 "double_slow" 1   2 "double_slow" 1.2   3 "double_middle" 1
//                      4 "double_middle" 1.2   5 "double_fast" 1   6 "double_fast" 1.5
//                      0 and any other: "stand" 0.7
//   other boats:       1 to 6 (ids above 6 count as 6): "double_fast" at 0.3 + 0.2 × id
//                      0 and below: "stand" 0.7
//
// A boat that has reached its end (isTerminal) stops and rests in "stand".

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CollisionFlags.h"
#include "engine/ui/TextMesh.h"

namespace rooms {

class BGDRBoatPlayer : public engine::Component {
public:
    static constexpr int kTopStroke = 6;
    static constexpr const char* kRestClip = "stand";
    static constexpr float kRestSpeed = 0.7f;

    engine::Ref<engine::TextMesh> nameText;  // optional; shows `playername`
    engine::Ref<engine::Animation> myAnimation;
    int animationID = 0;
    float animationSpeed = 0;
    engine::Ref<engine::CharacterController> cc;  // looked up when the boat is initialised
    engine::CollisionFlags collisionflags = engine::CollisionFlags::None;
    float gravity = 0;  // downward speed added to every move
    float baseSpeed = 1;
    float moveSpeed = 0;  // scene units per second
    float maxSpeed = 0;   // 0: no cap
    engine::Vector3 acceleration;
    float currentSpeed = 0;  // the speed level; drives the own boat's animation
    int rotateDirection = 0;
    engine::Vector3 rotateSpeed{0, 40, 0};  // degrees per second; y is the turning rate
    bool isCanControl = true;
    bool isTerminal = false;
    std::string playername;
    float distance = 0;  // metres of the race

    virtual void InitPlayer();
    virtual void ControlMethod() {}
    // Adds this frame's metres at the machine's speed.
    virtual void CalculateDistance();
    // The boat has reached its end.
    virtual void ArriveTerminal();

    // The speed rule: standing still at or below the minimum device speed, else baseSpeed × the
    // device speed × 2, capped by maxSpeed. The factor only drives the animation.
    void SetSpeed(float speedFactor);
    // Moves forward at moveSpeed (and down at `gravity`) for this frame, while it may move.
    void UpdatePosition();
    // Turns by rotateDirection at rotateSpeed.y; nothing calls it.
    void UpdateRotation();
    void UpdateAnimation();
    void UpdateAnimation(int animationid);
    void PlayAnimation(const std::string& aniname, float speed);
    void CrossFadeAnimation(const std::string& aniname, float speed);
    // Once at its end the boat stands still and rests.
    void GameOverState();
    // Shows the name over the boat exactly as written.
    void ShowName(const std::string& name);

protected:
    // The start step.
    void Start() override;

private:
    [[nodiscard]] static float StrokeSpeed(int id);
};

}  // namespace rooms
