#pragma once
// The touch area of a widget-toolkit control: a rectangle in the object's space. Presses reach an
// object only through an enabled collider, so disabling the collider disables the control. With a
// zero size it follows the rectangle of the widget on the same object.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class UIBoxCollider : public Component {
public:
    [[nodiscard]] Vector2 center() const { return center_; }
    void SetCenter(const Vector2& center) { center_ = center; }
    [[nodiscard]] Vector2 size() const { return size_; }
    void SetSize(const Vector2& size) { size_ = size; }

    // The touch area in the object's space and on the screen.
    [[nodiscard]] Rect localRect() const;
    [[nodiscard]] Rect screenRect() const;

    // Every collider that is enabled on an active object, in the order they were enabled.
    [[nodiscard]] static std::vector<UIBoxCollider*> Active();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 center_;
    Vector2 size_;
};

}  // namespace engine
