#include "engine/ui/WidgetBounds.h"

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIWidget.h"

namespace engine {

std::optional<Rect> WidgetBounds::Relative(const Transform& relativeTo, const Transform& content,
                                           bool includeInactive) {
    bool any = false;
    Vector2 min;
    Vector2 max;
    for (const UIWidget* widget : content.gameObject().GetComponentsInChildren<UIWidget>(includeInactive)) {
        if (!includeInactive && !widget->enabled())
            continue;
        for (const Vector3& corner : widget->worldCorners()) {
            const Vector3 local = relativeTo.InverseTransformPoint(corner);
            const Vector2 p(local.x, local.y);
            min = any ? Vector2::Min(min, p) : p;
            max = any ? Vector2::Max(max, p) : p;
            any = true;
        }
    }
    if (!any)
        return std::nullopt;
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

}  // namespace engine
