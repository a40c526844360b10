#pragma once
// A group of widgets drawn together with a common alpha and depth, optionally clipped to a region.
// The clip region is kept in the panel's own space as a centre and a size; the clip offset shifts
// it. A scroll view moves the panel by d and its clip offset by -d, so the region stays put on the
// screen while the content slides through it.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class UIPanel : public Component {
public:
    enum class Clipping { None, SoftClip, ConstrainButDontClip };

    [[nodiscard]] float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    [[nodiscard]] int depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }

    [[nodiscard]] Clipping clipping() const { return clipping_; }
    void SetClipping(Clipping clipping) { clipping_ = clipping; }
    [[nodiscard]] Vector2 clipOffset() const { return clipOffset_; }
    void SetClipOffset(const Vector2& offset) { clipOffset_ = offset; }
    [[nodiscard]] Vector2 baseClipCenter() const { return baseClipCenter_; }
    [[nodiscard]] Vector2 baseClipSize() const { return baseClipSize_; }
    void SetBaseClipRegion(const Vector2& center, const Vector2& size);

    // The clip area in the panel's space, offset included.
    [[nodiscard]] Rect clipRect() const;
    // The clip area on the screen; none when the panel does not clip.
    [[nodiscard]] std::optional<Rect> screenClipRect() const;

    // The shift that brings the rectangle [min, max] (panel space) inside the clip area. A
    // rectangle larger than the area only has to cover it: it is moved just far enough that no
    // edge of the area is left uncovered.
    [[nodiscard]] Vector3 CalculateConstrainOffset(const Vector2& min, const Vector2& max) const;

    // Whether a screen point lies inside the clip area of every clipping panel above the transform.
    [[nodiscard]] static bool IsInsideClipping(const Transform& transform, const Vector2& screenPoint);

private:
    float alpha_ = 1.f;
    int depth_ = 0;
    Clipping clipping_ = Clipping::None;
    Vector2 clipOffset_;
    Vector2 baseClipCenter_;
    Vector2 baseClipSize_{300.f, 200.f};
};

}  // namespace engine
