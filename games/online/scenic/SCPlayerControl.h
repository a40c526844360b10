#pragma once
// The user's own rider: a navigation agent sent to the terminal at a speed taken from the bicycle
// (or from the number keys while no bicycle is connected), dressed in its model's materials, with
// the animation of its speed band and a marker on the small map.

#include <cstdint>
#include <optional>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "games/online/scenic/SCRiderLook.h"

namespace scenic {

class SCPlayerControl : public engine::Component {
public:
    static constexpr const char* kTerminalTag = "Terminal";
    // Engine units per second per km/h.
    static constexpr float kUnitsPerKmh = 0.5f;

    std::int32_t animationID = 0;
    std::int32_t model = 0;
    SCRiderLook look;
    engine::Ref<engine::Animation> playerAnimation;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::GameObject> smallmapSprite;
    // For Move, the direct walk that the ride does not use.
    engine::Ref<engine::CharacterController> controller;
    float baseSpeed = 1;
    float gravity = 10;

    void InitPlayer();
    void ArriveTerminal();
    void Move();
    // After the bicycle's reading: a speed chosen with the number keys holds while no bicycle is
    // connected.
    void HoldChosenSpeed() const;

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void ReadSpeedKeys();
    void PlayBand();

    std::optional<float> chosenSpeed_;
};

}  // namespace scenic
