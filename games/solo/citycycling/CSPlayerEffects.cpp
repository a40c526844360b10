/*
 * Switches effect objects on and off by index, keeping at most one speed effect chosen through
 * showIndex. An index outside the array stands for no effect.
 */
#include "games/solo/citycycling/CSPlayerEffects.h"

#include <cmath>

namespace citycycling {
namespace {

template <std::size_t N>
engine::GameObject* At(const std::array<engine::Ref<engine::GameObject>, N>& effects, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? effects[static_cast<std::size_t>(index)].get()
                                                             : nullptr;
}

void Show(engine::GameObject* effect, bool shown) {
    if (effect && effect->activeSelf() != shown)
        effect->SetActive(shown);
}

}  // namespace

void CSPlayerEffects::ShowMoveEffects(float speed) {
    // Speed 3 gives ceil(1.5) - 1 = 1 and speed 6 gives 2; above 6 the index leaves the array, so
    // no effect shows.
    const int index = speed > 0 ? static_cast<int>(std::ceil(speed * 0.5f)) - 1 : -1;
    if (index != showIndex)
        Show(At(moveEffects, showIndex), false);
    Show(At(moveEffects, index), true);
    showIndex = index;
}

// Leaves showIndex alone; the next ShowMoveEffects switches the object on again even at the same
// index.
void CSPlayerEffects::HideMoveEffects() {
    Show(At(moveEffects, showIndex), false);
}

void CSPlayerEffects::ShowCollisionEffects(int index) {
    Show(At(collisionEffects, index), true);
}

}  // namespace citycycling
