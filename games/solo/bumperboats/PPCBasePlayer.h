#pragma once
// The base of the bumper boats: a rigid body in the pool, pushed by impulses. While the match runs
// each physics step turns the boat and pushes it (PlayerRotate, PlayerMove: the kinds' own). The
// contact rules run when the boat's hull first touches something:
//   another boat ("Player"): held by this boat's bow, a ram (+10, the "Hit" sound and a burst at
//   the first contact point); otherwise this boat was rammed (−10);
//   the border ("Border"): every other boat whose bow holds this one and has not yet pushed it
//   there scores +100 (with "HitBorder" and the nice effect when the user pushed a computer boat);
//   a computer boat is then dropped back in.
// The drop-in ("Down", a routine started by name) makes the body kinematic, turns the boat to a
// whole-degree heading, places it over the spawn area and eases it down to the water along
// `downCurve`, setting its height at the end of every frame, then makes it dynamic again.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace bumperboats {

class PPCForwardTrigger;

class PPCBasePlayer : public engine::Component {
public:
    static constexpr const char* kPlayerTag = "Player";
    static constexpr const char* kBorderTag = "Border";
    static constexpr int kRamScore = 10;
    static constexpr int kBorderScore = 100;

    int playerid = 0;
    engine::Ref<engine::Transform> players;
    std::vector<engine::Ref<engine::Transform>> targetPlayers;
    float rotateSpeed = 30;
    float baseSpeed = 1;
    float moveSpeed = 0;
    engine::Ref<PPCForwardTrigger> forwardTrigger;
    engine::Ref<engine::GameObject> lastHitPlayer;
    engine::Vector3 createPosition;
    engine::Vector2 xRange;
    engine::Vector2 zRange;
    float targetY = 0;
    float downDuration = 1;
    float downDetail = 0;
    engine::AnimationCurve downCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Ref<engine::Rigidbody> body;

    void InitPlayer();
    // Every child of `players` but this boat.
    void SetTargetPlayers();
    virtual void PlayerRotate() {}
    virtual void PlayerMove() {}
    // Starts the drop-in, unless one runs; the position plays no part (the spawn area decides).
    virtual void ResetPosition(const engine::Vector3& downPosition);
    [[nodiscard]] engine::Routine Down();
    // This boat's bow holds that boat.
    [[nodiscard]] bool Holds(const engine::GameObject& boat) const;

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // The kinds' own part of the contact rules.
    virtual void OnRam() {}
    virtual void OnRammed() {}

private:
    void HitPlayer(const engine::Collision& collision);
    void HitBorder();

    bool droppingIn_ = false;
};

}  // namespace bumperboats
