#pragma once
// The speed and collision effects of the user's rider: one of three speed effects by the speed
// (a step per 2 km/h), and two collision effects. Nothing in the race shows them.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace citycycling {

class CSPlayerEffects : public engine::Component {
public:
    std::array<engine::Ref<engine::GameObject>, 3> moveEffects;
    int showIndex = -1;
    std::array<engine::Ref<engine::GameObject>, 2> collisionEffects;

    void ShowMoveEffects(float speed);
    void HideMoveEffects();
    void ShowCollisionEffects(int index);
};

}  // namespace citycycling
