#pragma once
// Makes a clipping panel scrollable: dragging moves the panel (and its content) while the clip
// offset moves the other way, so the content slides under a clip area that stays put. On release the
// content keeps its momentum and slows down; with restrictWithinPanel it is kept inside the clip
// area: at once (None, Momentum) or by springing back after an over-drag (MomentumAndSpring). A
// turn of the mouse wheel moves the content by a step along its axis (kept inside like a drag). Rows
// forward their drags and wheel turns to it through a UIDragScrollView.

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class UIPanel;

class UIScrollView : public Component {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    [[nodiscard]] Movement movement() const { return movement_; }
    void SetMovement(Movement movement) { movement_ = movement; }
    [[nodiscard]] DragEffect dragEffect() const { return dragEffect_; }
    void SetDragEffect(DragEffect effect) { dragEffect_ = effect; }
    [[nodiscard]] bool restrictWithinPanel() const { return restrictWithinPanel_; }
    void SetRestrictWithinPanel(bool restrict) { restrictWithinPanel_ = restrict; }
    // When set, content that fits inside the clip area does not move at all.
    [[nodiscard]] bool disableDragIfFits() const { return disableDragIfFits_; }
    void SetDisableDragIfFits(bool disable) { disableDragIfFits_ = disable; }

    // The clipping panel on this object.
    [[nodiscard]] UIPanel* panel() const;
    // What the content covers, in the panel's space; none without widgets.
    [[nodiscard]] std::optional<Rect> bounds() const;
    [[nodiscard]] bool shouldMove() const;
    [[nodiscard]] bool isDragging() const { return pressed_; }
    // Units per second the content is still gliding at.
    [[nodiscard]] Vector2 momentum() const { return momentum_; }
    [[nodiscard]] bool isSpringing() const { return springing_; }

    // Moves the content by a local offset (the panel by it, the clip offset against it).
    void MoveRelative(const Vector3& relative);
    // Screen pixels that one notch of the wheel moves the content.
    static constexpr float kWheelStep = 120.f;

    // Pointer press and release, and a drag of so many screen pixels.
    void Press(bool pressed);
    void Drag(const Vector2& screenDelta);
    // Wheel notches, away from the user positive: the content moves back towards its start (up in a
    // vertical list, right in a horizontal one), as a page does under a wheel.
    void Scroll(float notches);
    // Brings the content back inside the clip area; returns whether it had to move.
    bool RestrictWithinBounds(bool instant);
    // Back to the start: the content's top-left corner at the clip area's top-left corner.
    void ResetPosition();

    // Called after a drag is released; the token removes it again.
    int AddDragFinished(std::function<void()> handler);
    void RemoveDragFinished(int token);

protected:
    void Update() override;

private:
    [[nodiscard]] Vector3 Masked(const Vector3& v) const;
    // A move of so many screen pixels in the panel's parent space, along the axes this view moves on.
    [[nodiscard]] Vector3 LocalDelta(const Vector2& screenDelta) const;
    // The constrain offset along the axes this view moves on.
    [[nodiscard]] Vector3 ConstrainOffset() const;
    void Glide(float dt);
    void SpringBack(float dt);

    Movement movement_ = Movement::Vertical;
    DragEffect dragEffect_ = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel_ = true;
    bool disableDragIfFits_ = false;
    bool pressed_ = false;
    bool movedSincePress_ = false;
    bool springing_ = false;
    Vector2 momentum_;
    std::vector<std::pair<int, std::function<void()>>> dragFinished_;
    int nextToken_ = 1;
};

}  // namespace engine
