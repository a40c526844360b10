#include "engine/ui/WidgetBounds.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIWidget.h"

namespace engine {
namespace {

struct Extent {
    bool any = false;
    Vector2 min;
    Vector2 max;

    void Add(const Vector3& point) {
        const Vector2 p(point.x, point.y);
        min = any ? Vector2::Min(min, p) : p;
        max = any ? Vector2::Max(max, p) : p;
        any = true;
    }
};

// TRS of the transform, built in place (the rotation's columns scaled, the position as the last
// column) rather than as a product of three matrices.
Matrix4x4 LocalMatrix(const Transform& t) {
    const Quaternion q = t.localRotation();
    // Widget trees are rarely turned: an unturned node needs no rotation at all.
    Matrix4x4 m = q.x == 0.f && q.y == 0.f && q.z == 0.f && (q.w == 1.f || q.w == -1.f)
                      ? Matrix4x4::identity()
                      : Matrix4x4::Rotate(q);
    const Vector3 scale = t.localScale();
    const Vector3 position = t.localPosition();
    for (int row = 0; row < 3; ++row) {
        m.m(row, 0) *= scale.x;
        m.m(row, 1) *= scale.y;
        m.m(row, 2) *= scale.z;
    }
    m.m(0, 3) = position.x;
    m.m(1, 3) = position.y;
    m.m(2, 3) = position.z;
    return m;
}

// The corners of the widgets of node's subtree, placed by `toRelative` (node's space to the
// space measured in). One matrix per object instead of a walk to the root per corner: a list of
// hundreds of rows is measured every frame it is dragged.
void Collect(const GameObject& object, const Matrix4x4& toRelative, bool includeInactive, Extent& extent) {
    if (!includeInactive && !object.activeInHierarchy())
        return;
    for (const UIWidget* widget : object.GetComponents<UIWidget>()) {
        if (!includeInactive && !widget->enabled())
            continue;
        const Rect r = widget->localRect();
        for (const Vector3& corner : std::array{Vector3(r.xMin(), r.yMin()), Vector3(r.xMin(), r.yMax()),
                                                Vector3(r.xMax(), r.yMax()), Vector3(r.xMax(), r.yMin())})
            extent.Add(toRelative.MultiplyPoint3x4(corner));
    }
    for (const Transform* child : object.transform().children())
        Collect(child->gameObject(), toRelative * LocalMatrix(*child), includeInactive, extent);
}

}  // namespace

std::optional<Matrix4x4> WidgetBounds::ToAncestor(const Transform& ancestor, const Transform& node) {
    Matrix4x4 matrix = Matrix4x4::identity();
    for (const Transform* t = &node; t; t = t->parent()) {
        if (t == &ancestor)
            return matrix;
        matrix = LocalMatrix(*t) * matrix;
    }
    return std::nullopt;
}

std::optional<Rect> WidgetBounds::Relative(const Transform& relativeTo, const Transform& content,
                                           bool includeInactive) {
    Extent extent;
    if (const std::optional<Matrix4x4> path = ToAncestor(relativeTo, content)) {
        Collect(content.gameObject(), *path, includeInactive, extent);
    } else {
        for (const UIWidget* widget :
             content.gameObject().GetComponentsInChildren<UIWidget>(includeInactive)) {
            if (!includeInactive && !widget->enabled())
                continue;
            for (const Vector3& corner : widget->worldCorners())
                extent.Add(relativeTo.InverseTransformPoint(corner));
        }
    }
    if (!extent.any)
        return std::nullopt;
    return Rect::MinMaxRect(extent.min.x, extent.min.y, extent.max.x, extent.max.y);
}

}  // namespace engine
