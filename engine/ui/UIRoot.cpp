/*
 * Converts between world space, a root's own units and screen pixels, with the root's origin at
 * the centre of the screen. pixelSizeAdjustment gives the units per pixel: the way to the screen
 * divides by it and the way back multiplies, so both must change together. Without a root, one
 * world unit counts as one pixel.
 */
#include "engine/ui/UIRoot.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/ui/WidgetBounds.h"

namespace engine {

namespace {

Vector2 ScreenCentre() {
    return Vector2(static_cast<float>(Screen::width()) / 2.f, static_cast<float>(Screen::height()) / 2.f);
}

// A point in the root's own space on the screen.
Vector2 ScreenOf(const UIRoot& root, const Vector3& local) {
    return ScreenCentre() + Vector2(local.x, local.y) / root.pixelSizeAdjustment();
}

}  // namespace

float UIRoot::pixelSizeAdjustment() const {
    // The height checks prevent a division by zero here, and a result of 0 that ScreenOf would
    // divide by.
    if (scaling_ == Scaling::PixelPerfect || Screen::height() <= 0 || manualHeight_ <= 0)
        return 1.f;
    // A manual height of 720 on a screen 1440 pixels high gives 0.5, so a point at local x 100
    // lands 200 pixels from the centre.
    return static_cast<float>(manualHeight_) / static_cast<float>(Screen::height());
}

UIRoot* UIRoot::For(const Transform& transform) {
    return transform.gameObject().GetComponentInParent<UIRoot>();
}

Vector2 UIRoot::WorldToScreen(const Transform& context, const Vector3& world) {
    const UIRoot* root = For(context);
    if (!root)
        return ScreenCentre() + Vector2(world.x, world.y);
    const Vector3 local = root->transform().InverseTransformPoint(world);
    return ScreenOf(*root, local);
}

Vector3 UIRoot::ScreenToWorld(const Transform& context, const Vector2& screen) {
    const Vector2 fromCentre = screen - ScreenCentre();
    const UIRoot* root = For(context);
    if (!root)
        return Vector3(fromCentre);
    return root->transform().TransformPoint(Vector3(fromCentre * root->pixelSizeAdjustment()));
}

Rect UIRoot::LocalRectToScreen(const Transform& transform, const Rect& local) {
    // Starting from reversed infinities lets the first corner set both bounds.
    Vector2 min(Mathf::Infinity, Mathf::Infinity);
    Vector2 max(-Mathf::Infinity, -Mathf::Infinity);
    // The root and the way to it are found once for the four corners (hit tests ask this of every
    // touchable widget each frame).
    const UIRoot* root = For(transform);
    const std::optional<Matrix4x4> toRoot =
        root ? WidgetBounds::ToAncestor(root->transform(), transform) : std::nullopt;
    // A rotated transform can make any corner the outermost, so all four are measured. The result
    // is the upright box around them.
    for (const Vector3& corner : {Vector3(local.xMin(), local.yMin()), Vector3(local.xMin(), local.yMax()),
                                  Vector3(local.xMax(), local.yMax()), Vector3(local.xMax(), local.yMin())}) {
        // toRoot is set only when a root was found, so the dereference holds; otherwise the corner
        // goes through world space.
        const Vector2 p = toRoot ? ScreenOf(*root, toRoot->MultiplyPoint3x4(corner))
                                 : WorldToScreen(transform, transform.TransformPoint(corner));
        min = Vector2::Min(min, p);
        max = Vector2::Max(max, p);
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

}  // namespace engine
