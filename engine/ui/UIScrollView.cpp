/*
 * Turns pointer drags and wheel turns into moves of a panel and opposite shifts of its clip
 * offset. Press, Drag and Scroll feed it, and Update carries on after release, either springing
 * back or gliding on the leftover momentum. Every move ends in MoveRelative, and the edge checks
 * ask the panel, through ConstrainOffset, how far the content is out of place. A press cancels
 * both a running spring and the momentum, so the pointer takes over at once.
 */
#include "engine/ui/UIScrollView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/WidgetBounds.h"

namespace engine {

namespace {

// Used as exp(-9 * dt), so the decay doesn't depend on the frame rate: about 37% of the speed is
// left after 1/9 second.
constexpr float kMomentumDamping = 9.f;  // per second
constexpr float kSpringStrength = 13.f;  // per second
constexpr float kRest = 0.5f;            // units: close enough to stop

}  // namespace

UIPanel* UIScrollView::panel() const {
    return GetComponent<UIPanel>();
}

std::optional<Rect> UIScrollView::bounds() const {
    return WidgetBounds::Relative(transform(), transform());
}

Vector3 UIScrollView::Masked(const Vector3& v) const {
    switch (movement_) {
        case Movement::Horizontal:
            return Vector3(v.x, 0.f, 0.f);
        case Movement::Vertical:
            return Vector3(0.f, v.y, 0.f);
        case Movement::Unrestricted:
            break;
    }
    return Vector3(v.x, v.y, 0.f);
}

bool UIScrollView::shouldMove() const {
    if (!disableDragIfFits_)
        return true;
    const UIPanel* clip = panel();
    const std::optional<Rect> b = bounds();
    if (!clip || !b)
        return false;
    const Rect area = clip->clipRect();
    // The small margin keeps float rounding from making content of exactly the clip area's size
    // count as larger.
    const bool wider = b->width > area.width + 0.001f;
    const bool taller = b->height > area.height + 0.001f;
    switch (movement_) {
        case Movement::Horizontal:
            return wider;
        case Movement::Vertical:
            return taller;
        case Movement::Unrestricted:
            break;
    }
    return wider || taller;
}

Vector3 UIScrollView::ConstrainOffset() const {
    const UIPanel* clip = panel();
    const std::optional<Rect> b = bounds();
    if (!clip || !b)
        return Vector3::zero();
    // Masked drops the locked axis, so a vertical list is never pulled sideways to fit its width.
    return Masked(clip->CalculateConstrainOffset(b->position(), Vector2(b->xMax(), b->yMax())));
}

void UIScrollView::MoveRelative(const Vector3& relative) {
    // Both changes must stay paired: the panel carries the content along, and the opposite clip
    // offset holds the visible window in place.
    transform().SetLocalPosition(transform().localPosition() + relative);
    if (UIPanel* clip = panel())
        clip->SetClipOffset(clip->clipOffset() - Vector2(relative.x, relative.y));
}

void UIScrollView::Press(bool pressed) {
    if (pressed) {
        pressed_ = true;
        movedSincePress_ = false;
        springing_ = false;
        momentum_ = Vector2::zero();
        return;
    }
    if (!pressed_)
        return;
    // Cleared before the handlers run, so they see isDragging() as false.
    pressed_ = false;
    if (dragEffect_ == DragEffect::None)
        momentum_ = Vector2::zero();
    if (restrictWithinPanel_)
        RestrictWithinBounds(dragEffect_ != DragEffect::MomentumAndSpring);
    // A press that moved nothing still gets the edge check above but reports no finished drag.
    if (!movedSincePress_)
        return;
    // Iterates over a copy because a handler may add or remove handlers; one removed during this
    // loop still runs this time.
    const auto handlers = dragFinished_;
    for (const auto& [token, handler] : handlers) handler();
}

Vector3 UIScrollView::LocalDelta(const Vector2& screenDelta) const {
    // Screen pixels to the panel's parent space, whatever the root's scaling.
    const Transform& t = transform();
    // Subtracting two converted points cancels the screen origin and the parent's position,
    // leaving just the displacement in the space that localPosition uses.
    const Vector3 a = UIRoot::ScreenToWorld(t, Vector2::zero());
    const Vector3 b = UIRoot::ScreenToWorld(t, screenDelta);
    const Transform* parent = t.parent();
    return Masked(parent ? parent->InverseTransformPoint(b) - parent->InverseTransformPoint(a) : b - a);
}

void UIScrollView::Drag(const Vector2& screenDelta) {
    if (!shouldMove())
        return;
    Vector3 delta = LocalDelta(screenDelta);

    const bool spring = restrictWithinPanel_ && dragEffect_ == DragEffect::MomentumAndSpring;
    // Over the edge the content follows the pointer at half speed, to show there is no more.
    if (spring && ConstrainOffset().sqrMagnitude() > 0.f)
        delta *= 0.5f;
    MoveRelative(delta);
    if (restrictWithinPanel_ && !spring)
        RestrictWithinBounds(true);

    movedSincePress_ = movedSincePress_ || delta.sqrMagnitude() > 0.f;
    // The floor avoids a division by zero on a frame of no length.
    const float dt = std::max(Time::unscaledDeltaTime(), 1e-4f);
    // Averages the old speed with this drag's speed, which smooths jitter. From rest, 10 units in
    // 0.02 s is 500 units per second and gives 250; a second equal drag gives 375.
    momentum_ = momentum_ * 0.5f + Vector2(delta.x, delta.y) * (0.5f / dt);
}

void UIScrollView::Scroll(float notches) {
    if (pressed_ || !shouldMove() || notches == 0.f)
        return;
    // Turning the wheel towards the user shows what lies further down (or further right).
    const float pixels = notches * kWheelStep;
    // One notch towards the user is -1, so pixels is -120: a vertical list moves up by 120 screen
    // pixels, a horizontal one moves left.
    const Vector2 screenDelta =
        movement_ == Movement::Horizontal ? Vector2(pixels, 0.f) : Vector2(0.f, -pixels);
    momentum_ = Vector2::zero();
    springing_ = false;
    MoveRelative(LocalDelta(screenDelta));
    if (restrictWithinPanel_)
        RestrictWithinBounds(true);
}

bool UIScrollView::RestrictWithinBounds(bool instant) {
    const Vector3 offset = ConstrainOffset();
    // The limit is on the squared length, so offsets up to 0.1 unit count as inside and start no
    // correction.
    if (offset.sqrMagnitude() <= 0.01f) {
        springing_ = false;
        return false;
    }
    if (instant) {
        MoveRelative(offset);
        momentum_ = Vector2::zero();
        springing_ = false;
    } else {
        // Only marks the spring; SpringBack does the moving from Update, once the pointer is no
        // longer pressed.
        springing_ = true;
    }
    return true;
}

void UIScrollView::ResetPosition() {
    momentum_ = Vector2::zero();
    springing_ = false;
    const UIPanel* clip = panel();
    const std::optional<Rect> b = bounds();
    if (!clip || !b)
        return;
    const Rect area = clip->clipRect();
    // With y growing upward the tops are matched through yMax: a clip top at 200 and a content top
    // at 350 move the content by -150.
    MoveRelative(Masked(Vector3(area.xMin() - b->xMin(), area.yMax() - b->yMax(), 0.f)));
}

int UIScrollView::AddDragFinished(std::function<void()> handler) {
    dragFinished_.emplace_back(nextToken_, std::move(handler));
    return nextToken_++;
}

void UIScrollView::RemoveDragFinished(int token) {
    std::erase_if(dragFinished_, [token](const auto& entry) { return entry.first == token; });
}

void UIScrollView::Update() {
    const float dt = Time::unscaledDeltaTime();
    if (pressed_) {
        // Holding still while pressed drains the fling.
        momentum_ *= std::exp(-kMomentumDamping * dt);
        return;
    }
    if (springing_) {
        SpringBack(dt);
    } else if (dragEffect_ != DragEffect::None && momentum_.sqrMagnitude() > 0.f) {
        Glide(dt);
    }
}

void UIScrollView::Glide(float dt) {
    MoveRelative(Masked(Vector3(momentum_ * dt)));
    momentum_ *= std::exp(-kMomentumDamping * dt);
    if (momentum_.magnitude() < 1.f)
        momentum_ = Vector2::zero();
    // Passing the edge ends the glide; MomentumAndSpring then springs back, while Momentum snaps
    // back at once.
    if (restrictWithinPanel_ && ConstrainOffset().sqrMagnitude() > 0.01f) {
        momentum_ = Vector2::zero();
        RestrictWithinBounds(dragEffect_ != DragEffect::MomentumAndSpring);
    }
}

void UIScrollView::SpringBack(float dt) {
    const Vector3 offset = ConstrainOffset();
    if (offset.magnitude() <= kRest) {
        MoveRelative(offset);
        springing_ = false;
        return;
    }
    // Covers a share of the remaining distance each frame, about 21% at dt 0.016, so it slows as
    // it nears the edge. The cap at 1 stops long frames from overshooting.
    MoveRelative(offset * std::min(1.f, kSpringStrength * dt));
}

}  // namespace engine
