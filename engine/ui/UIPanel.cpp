/*
 * Works out a panel's clip area in its own space and on the screen, the shift that brings content
 * into it, and whether a point passes the clip areas above an object. clipRect is the common base
 * of all three.
 */
#include "engine/ui/UIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UIRoot.h"

namespace engine {

namespace {

// How far [min, max] must move along one axis to sit inside [areaMin, areaMax]; a span larger than
// the area must only cover it.
float ConstrainAxis(float min, float max, float areaMin, float areaMax) {
    // A span from 20 to 170 in an area from 0 to 100 has an excess of 50, so the area widens to
    // -50 to 150. The span's end is 20 too far, the offset is -20, and the moved span, 0 to 150,
    // covers the area.
    const float excess = (max - min) - (areaMax - areaMin);
    if (excess > 0.f) {
        areaMin -= excess;
        areaMax += excess;
    }
    float offset = 0.f;
    if (min < areaMin)
        offset += areaMin - min;
    if (max > areaMax)
        offset -= max - areaMax;
    return offset;
}

}  // namespace

void UIPanel::SetBaseClipRegion(const Vector2& center, const Vector2& size) {
    baseClipCenter_ = center;
    baseClipSize_ = size;
}

Rect UIPanel::clipRect() const {
    const Vector2 center = baseClipCenter_ + clipOffset_;
    return Rect(center - baseClipSize_ * 0.5f, baseClipSize_);
}

std::optional<Rect> UIPanel::screenClipRect() const {
    if (clipping_ == Clipping::None)
        return std::nullopt;
    return UIRoot::LocalRectToScreen(transform(), clipRect());
}

Vector3 UIPanel::CalculateConstrainOffset(const Vector2& min, const Vector2& max) const {
    const Rect area = clipRect();
    return Vector3(ConstrainAxis(min.x, max.x, area.xMin(), area.xMax()),
                   ConstrainAxis(min.y, max.y, area.yMin(), area.yMax()), 0.f);
}

bool UIPanel::IsInsideClipping(const Transform& transform, const Vector2& screenPoint) {
    // The walk starts at the transform itself, so a panel on the same object counts as well.
    for (const Transform* t = &transform; t; t = t->parent()) {
        const auto* panel = t->gameObject().GetComponent<UIPanel>();
        if (!panel || !panel->isActiveAndEnabled())
            continue;
        const std::optional<Rect> area = panel->screenClipRect();
        if (area && !area->Contains(screenPoint))
            return false;
    }
    return true;
}

}  // namespace engine
