#pragma once
// The top of a widget tree: maps its local units to screen pixels. Its origin is the centre of the
// screen and y grows upward, as in screen pixels.
//
// PixelPerfect: one unit is one pixel, and views adapt themselves to the screen (they scale their
// panels by screen size / design size). FixedHeight: the design height always fills the screen's
// height, whatever its pixel count.

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class UIRoot : public Component {
public:
    enum class Scaling { PixelPerfect, FixedHeight };

    [[nodiscard]] Scaling scaling() const { return scaling_; }
    void SetScaling(Scaling scaling) { scaling_ = scaling; }
    [[nodiscard]] int manualHeight() const { return manualHeight_; }
    void SetManualHeight(int height) { manualHeight_ = height; }

    // Root units per screen pixel.
    [[nodiscard]] float pixelSizeAdjustment() const;

    // The root above a transform (itself included), or none.
    [[nodiscard]] static UIRoot* For(const Transform& transform);

    // World point <-> screen pixel (origin bottom left). Without a root the world origin is the
    // screen centre and one unit is one pixel.
    [[nodiscard]] static Vector2 WorldToScreen(const Transform& context, const Vector3& world);
    [[nodiscard]] static Vector3 ScreenToWorld(const Transform& context, const Vector2& screen);
    // Where a rectangle in a transform's own space lands on the screen (the box around its corners).
    [[nodiscard]] static Rect LocalRectToScreen(const Transform& transform, const Rect& local);

private:
    Scaling scaling_ = Scaling::PixelPerfect;
    int manualHeight_ = 1920;
};

}  // namespace engine
