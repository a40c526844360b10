/*
 * Moves a ring of objects by interpolating between stored rest places. Start records the rest
 * position and scale of the slots, Update turns the elapsed time into a curve value, and Slide
 * places the slots from it. Slide works from the stored values and not from current positions, so
 * rounding does not build up. The list of slots must not grow after Start, since Slide uses the
 * same index for all three lists.
 */
#include "training/rowing/BTTargetPlayerControl.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIWidget.h"
#include "games/common/ObjectSwitch.h"

namespace rowing {

void BTTargetPlayerControl::Start() {
    rectanglePosition.clear();
    rectangleScale.clear();
    for (const engine::Ref<engine::GameObject>& slot : rectangle) {
        // An empty slot still gets an entry, which keeps the indices of the lists in step.
        rectanglePosition.push_back(slot ? slot->transform().localPosition() : engine::Vector3::zero());
        rectangleScale.push_back(slot ? slot->transform().localScale() : engine::Vector3::one());
    }
    curRect = static_cast<int>(rectangle.size()) - 1;
}

void BTTargetPlayerControl::Update() {
    if (!isMove || rectangle.empty())
        return;
    time += engine::Time::deltaTime();
    if (time > duration) {
        // Keeps the remainder: with a duration of 1, a time of 1.02 starts the next round at 0.02,
        // so the pace does not depend on the frame rate.
        time -= duration;
        gamekit::SetActive(rectangle.back(), true);
        return;
    }
    Slide(curve.Evaluate(time / duration));
}

void BTTargetPlayerControl::Slide(float k) const {
    const std::size_t slots = rectangle.size();
    for (std::size_t i = 0; i < slots; ++i) {
        engine::GameObject* slot = rectangle[i].get();
        if (!slot)
            continue;
        // Wraps at the end: of six slots, slot 5 heads for slot 0.
        const std::size_t next = (i + 1) % slots;
        slot->transform().SetLocalPosition(rectanglePosition[i] +
                                           (rectanglePosition[next] - rectanglePosition[i]) * k);
        slot->transform().SetLocalScale(rectangleScale[i] + (rectangleScale[next] - rectangleScale[i]) * k);
    }
    gamekit::SetActive(rectangle.back(), false);
    // The size is unsigned, so slots - 2 would wrap to a huge index for a single slot.
    if (slots >= 2 && rectangle[slots - 2])
        if (auto* widget = rectangle[slots - 2]->GetComponent<engine::UIWidget>())
            widget->SetAlpha(1 - k);
}

}  // namespace rowing
