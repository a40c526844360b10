/*
 * Changes the carousel's shared state on clicks. The arrows move the index around the three
 * targets and record the direction, which BTSelect picks up in its Update; the value buttons
 * change the current target's value and write the label themselves, as the index stays the same.
 */
#include "training/rowing/BTSelectButtons.h"

#include <array>

#include "engine/text/NumberFormat.h"
#include "training/rowing/BTGlobal.h"
#include "training/rowing/BTSelect.h"

namespace rowing {
namespace {

constexpr std::int32_t kTargets = 3;

struct Bounds {
    // Points at the BTGlobal value itself, so a step through it changes the shared state.
    float* value;
    float step;
    float lowest;
    float highest;
};

Bounds BoundsOf(std::int32_t index) {
    switch (index) {
        case 1:
            return {&BTGlobal::calories, 100, 100, 1000};
        case 2:
            return {&BTGlobal::distance, 1, 1, 10};
        default:
            return {&BTGlobal::time, 5, 5, 60};
    }
}

}  // namespace

void BTButtonLeft::OnClick() {
    BTGlobal::fingerLeft = true;
    BTGlobal::selectIndex = BTGlobal::selectIndex <= 0 ? kTargets - 1 : BTGlobal::selectIndex - 1;
}

void BTButtonRight::OnClick() {
    BTGlobal::fingerLeft = false;
    BTGlobal::selectIndex = BTGlobal::selectIndex >= kTargets - 1 ? 0 : BTGlobal::selectIndex + 1;
}

void BTCarouselValueButton::OnClick() {
    const Bounds bounds = BoundsOf(BTGlobal::selectIndex);
    // The bound is tested before the step. The values BTSelect starts with lie on the step grid,
    // so they stop exactly at it: 55 goes to 60, and 60 stays.
    if (up() && *bounds.value < bounds.highest)
        *bounds.value += bounds.step;
    else if (!up() && *bounds.value > bounds.lowest)
        *bounds.value -= bounds.step;
    if (labelValue)
        labelValue->SetText(engine::text::Shortest(BTSelect::ValueOf(BTGlobal::selectIndex)));
}

}  // namespace rowing
