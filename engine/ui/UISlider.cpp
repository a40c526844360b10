/*
 * Sets a progress bar's value from the pointer's place within the widget's screen rectangle. Press
 * and drag both use the absolute pointer position, so missed movement never adds up to an error.
 */
#include "engine/ui/UISlider.h"

#include "engine/math/Mathf.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIWidget.h"

namespace engine {

void UISlider::RegisterMethods(MethodTable& table) {
    UIProgressBar::RegisterMethods(table);
    table.Add("OnPress", &UISlider::OnPress);
    table.Add("OnDrag", &UISlider::OnDrag);
}

float UISlider::ValueAt(const Vector2& screenPoint) const {
    const auto* widget = GetComponent<UIWidget>();
    // Without a widget there is no rectangle to measure, so the current value is kept.
    if (!widget)
        return value();
    const Rect r = widget->screenRect();
    float along = horizontal() ? Mathf::InverseLerp(r.xMin(), r.xMax(), screenPoint.x)
                               : Mathf::InverseLerp(r.yMin(), r.yMax(), screenPoint.y);
    // For a bar spanning x 100 to 300, a pointer at 150 gives 0.25, or 0.75 when it fills from the
    // right.
    if (fillDirection() == FillDirection::RightToLeft || fillDirection() == FillDirection::TopToBottom)
        along = 1.f - along;
    return along;
}

void UISlider::OnPress(bool pressed) {
    if (pressed)
        SetValue(ValueAt(UIEventSystem::pointerPosition()));
}

void UISlider::OnDrag(Vector2 /*delta*/) {
    SetValue(ValueAt(UIEventSystem::pointerPosition()));
}

}  // namespace engine
