#include "engine/ui/UIWidget.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

namespace engine {

void UIWidget::SetWidth(int width) {
    width_ = std::max(0, width);
}
void UIWidget::SetHeight(int height) {
    height_ = std::max(0, height);
}
void UIWidget::SetDimensions(int width, int height) {
    SetWidth(width);
    SetHeight(height);
}

float UIWidget::finalAlpha() const {
    float product = alpha();
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const GameObject& object = t->gameObject();
        if (const auto* widget = object.GetComponent<UIWidget>(); widget && t != &transform())
            product *= widget->alpha();
        if (const auto* panel = object.GetComponent<UIPanel>())
            product *= panel->alpha();
    }
    return product;
}

Rect UIWidget::localRect() const {
    const auto w = static_cast<float>(width_);
    const auto h = static_cast<float>(height_);
    return Rect(-pivot_.x * w, -pivot_.y * h, w, h);
}

std::array<Vector3, 4> UIWidget::worldCorners() const {
    const Rect r = localRect();
    const Transform& t = transform();
    return {t.TransformPoint(Vector3(r.xMin(), r.yMin())), t.TransformPoint(Vector3(r.xMin(), r.yMax())),
            t.TransformPoint(Vector3(r.xMax(), r.yMax())), t.TransformPoint(Vector3(r.xMax(), r.yMin()))};
}

Rect UIWidget::screenRect() const {
    return UIRoot::LocalRectToScreen(transform(), localRect());
}

UIPanel* UIWidget::panel() const {
    return GetComponentInParent<UIPanel>();
}

bool UIWidget::isVisible() const {
    if (!isActiveAndEnabled() || finalAlpha() <= 0.001f)
        return false;
    const Rect own = screenRect();
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const auto* clip = t->gameObject().GetComponent<UIPanel>();
        if (!clip)
            continue;
        const std::optional<Rect> area = clip->screenClipRect();
        if (area && !area->Overlaps(own))
            return false;
    }
    return true;
}

bool UIWidget::DrawsBelow(const UIWidget& a, const UIWidget& b) {
    const UIPanel* pa = a.panel();
    const UIPanel* pb = b.panel();
    const int da = pa ? pa->depth() : 0;
    const int db = pb ? pb->depth() : 0;
    if (da != db)
        return da < db;
    return a.depth() < b.depth();
}

}  // namespace engine
