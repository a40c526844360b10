/*
 * Computes a widget's rectangle, its effective fade and visibility, and its anchored placement.
 * Size and pivot give a local rectangle, from which the world corners, the screen rectangle and
 * the anchor edges derive. Fade and clipping are worked out afresh on each call by walking up the
 * parents, so nothing cached can go stale. Setting an anchor only stores it; the widget moves when
 * UpdateAnchors runs, which rewrites height and local y but leaves width, x and z alone.
 */
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/WidgetBounds.h"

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
        // The widget's own alpha already started the product, so its own object is skipped here; a
        // panel on that same object still counts below.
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
    // The pivot is the local origin: 100 × 40 with pivot (0.5, 0) spans x from -50 to 50 and y
    // from 0 to 40.
    return Rect(-pivot_.x * w, -pivot_.y * h, w, h);
}

std::array<Vector3, 4> UIWidget::worldCorners() const {
    const Rect r = localRect();
    const Transform& t = transform();
    // AnchorEdge relies on this order: it reads corner 0 as the bottom and corner 1 as the top.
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
        // A panel without a clip area hides nothing, and a partial overlap still counts as
        // visible.
        if (area && !area->Overlaps(own))
            return false;
    }
    return true;
}

void UIWidget::SetTopAnchor(UIWidget* target, float relative, int absolute) {
    topAnchor_ = Anchor{target, relative, absolute};
}

void UIWidget::SetBottomAnchor(UIWidget* target, float relative, int absolute) {
    bottomAnchor_ = Anchor{target, relative, absolute};
}

namespace {

// The anchor's edge height in the space of `space` (the follower's parent); none without a target.
std::optional<float> AnchorEdge(const UIWidget::Anchor& anchor, const Transform* space) {
    const UIWidget* target = anchor.target.get();
    if (!target)
        return std::nullopt;
    const Rect rect = target->localRect();
    Vector3 bottom(rect.xMin(), rect.yMin());
    Vector3 top(rect.xMin(), rect.yMax());
    // A target under the same parent (the usual case) is placed by one product along its path.
    if (const std::optional<Matrix4x4> toSpace =
            space ? WidgetBounds::ToAncestor(*space, target->transform()) : std::nullopt) {
        bottom = toSpace->MultiplyPoint3x4(bottom);
        top = toSpace->MultiplyPoint3x4(top);
    } else {
        const std::array<Vector3, 4> corners = target->worldCorners();
        bottom = space ? space->InverseTransformPoint(corners[0]) : corners[0];
        top = space ? space->InverseTransformPoint(corners[1]) : corners[1];
    }
    // Linear between the edges: with bottom -50 and top 50, relative 0 and absolute -30 give -80,
    // while relative 0.5 and absolute 0 give 0.
    return bottom.y + (top.y - bottom.y) * anchor.relative + static_cast<float>(anchor.absolute);
}

}  // namespace

void UIWidget::UpdateAnchors() {
    const Transform* space = transform().parent();
    const Vector3 position = transform().localPosition();
    const Rect rect = localRect();
    // Both edges must be read before SetHeight, since the rectangle depends on the height; they
    // stand in for an edge that has no target.
    const float currentTop = position.y + rect.yMax();
    const float currentBottom = position.y + rect.yMin();
    const float top = AnchorEdge(topAnchor_, space).value_or(currentTop);
    const float bottom = AnchorEdge(bottomAnchor_, space).value_or(currentBottom);
    // Rounding shows at the top edge: top 20 and bottom -30.4 give height 50, so the top lands at
    // 19.6.
    SetHeight(static_cast<int>(std::lround(top - bottom)));
    // The bottom edge stays where the anchors put it; a height clamped at 0 hangs from the top.
    const float placedBottom = height_ > 0 ? bottom : top;
    // The local position is the pivot's place: bottom -30, height 50 and pivot 0.5 give y -5.
    transform().SetLocalPosition(
        Vector3(position.x, placedBottom + pivot_.y * static_cast<float>(height_), position.z));
}

void UIWidget::UpdateAnchorsUnder(Transform& root) {
    // Parents go before their children. A follower visited ahead of its target reads the target's
    // rectangle from before this pass.
    if (auto* widget = root.gameObject().GetComponent<UIWidget>(); widget && widget->isAnchored())
        widget->UpdateAnchors();
    for (Transform* child : root.children()) UpdateAnchorsUnder(*child);
}

// Widgets without a panel rank as panel depth 0. Equal depths give false both ways, as a sort
// predicate requires.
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
