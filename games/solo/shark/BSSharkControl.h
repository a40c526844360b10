#pragma once
// The shark of the shark escape: idle for its first 15 s of running time, then every running
// frame it picks its speed by its distance to the boat (measured in the water's plane) and swims
// straight at it. Far away (over 12) it closes in at 6; at medium range (over 10 to 12) it shadows
// the boat's speed while it is faster than 3.5, else creeps at 3.5; near (10 or less) it creeps at
// 3.5. The warning shows while it is 7.5 or nearer, and goes when the game has ended. A boat that
// keeps above 3.5 units a second stays ahead; one that stops is caught (BSSharkTrigger). Paused
// frames count for nothing.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"

namespace shark {

class BSSharkControl : public engine::Component {
public:
    static constexpr float kIdleSeconds = 15.f;
    static constexpr float kFarDistance = 12.f;
    static constexpr float kNearDistance = 10.f;
    static constexpr float kWarningDistance = 7.5f;
    static constexpr float kFarSpeed = 6.f;
    static constexpr float kCreepSpeed = 3.5f;

    float moveSpeed = 0;  // units per second
    engine::Ref<engine::CharacterController> controller;
    // What the shark chases: a node whose parent carries the user's BSBoatControl.
    engine::Ref<engine::Transform> playerTarget;
    engine::Ref<engine::GameObject> warning;
    float safeTime = 0;  // seconds of running time so far

    void SetSpeed();
    void Move();
    void ShowWaring();
    void HideWarning();

    // The distance to the target in the water's plane (x and z).
    [[nodiscard]] float PlaneDistance() const;

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Update() override;

private:
    // The boat's current speed; 0 without a boat.
    [[nodiscard]] float BoatSpeed() const;
};

}  // namespace shark
