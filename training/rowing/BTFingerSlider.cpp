/*
 * Turns pointer drags into steps of BTGlobal::selectIndex. OnPress stores the starting point, and
 * OnDrag measures from it once the timer has passed offsetTime. Slide picks the direction and
 * keeps it in currentVector, so a drag that goes on the same way does not step again before it
 * turns or is released.
 */
#include "training/rowing/BTFingerSlider.h"

#include "engine/core/Time.h"
#include "engine/ui/UIEventSystem.h"
#include "training/rowing/BTGlobal.h"

namespace rowing {
namespace {

constexpr int kTargets = 3;

}  // namespace

void BTFingerSlider::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("OnPress", &BTFingerSlider::OnPress);
    table.Add("OnDrag", &BTFingerSlider::OnDrag);
}

void BTFingerSlider::OnPress(bool pressed) {
    if (pressed)
        touchFirst = engine::UIEventSystem::pointerPosition();
    else
        currentVector = slideVector::nullVector;
}

void BTFingerSlider::OnDrag(engine::Vector2 /*delta*/) {
    touchSecond = engine::UIEventSystem::pointerPosition();
    timer += engine::Time::deltaTime();
    if (timer <= offsetTime)
        return;
    touchSecond = engine::UIEventSystem::pointerPosition();
    // A false result leaves timer and touchFirst as they are, so the next drag event measures from
    // the same point.
    if (!Slide(touchFirst - touchSecond))
        return;
    timer = 0;
    touchFirst = touchSecond;
}

bool BTFingerSlider::Slide(const engine::Vector2& v) {
    const float d = SlidingDistance;
    // The vector points against the movement: 60 to the left gives (60, 0), which passes 60 > 0 +
    // 50, while (0, 60) fits neither branch.
    if (v.x > v.y + d && v.y > -v.x - d) {
        if (currentVector == slideVector::left)
            return false;
        BTGlobal::fingerLeft = false;
        BTGlobal::selectIndex = (BTGlobal::selectIndex + 1) % kTargets;
        currentVector = slideVector::left;
    } else if (v.y > v.x + d && v.y < -v.x - d) {
        if (currentVector == slideVector::right)
            return false;
        BTGlobal::fingerLeft = true;
        // Adding kTargets - 1 steps back without a negative remainder: 0 becomes 2.
        BTGlobal::selectIndex = (BTGlobal::selectIndex + kTargets - 1) % kTargets;
        currentVector = slideVector::right;
    }
    return true;
}

}  // namespace rowing
