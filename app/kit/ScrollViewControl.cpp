/*
 * Registers a drag listener on enabling and removes it on disabling; in between, each finished
 * drag measures how far the content's corner is from the clip area and may run the events.
 */
#include "app/kit/ScrollViewControl.h"

#include "engine/ui/UIPanel.h"

namespace {

// Up to this much shift still counts as at the end (rounding of the content's bounds).
constexpr float kEndTolerance = 1;

}  // namespace

void ScrollViewControl::OnEnable() {
    if (!scrollView)
        return;
    // Kept apart from scrollView so that OnDisable unregisters from the view that issued the
    // token, even if the public field was changed meanwhile.
    listened_ = scrollView;
    token_ = scrollView->AddDragFinished([this] { OnDragFinished(); });
}

void ScrollViewControl::OnDisable() {
    if (listened_ && token_ != 0)
        listened_->RemoveDragFinished(token_);
    listened_.Reset();
    token_ = 0;
}

void ScrollViewControl::OnDragFinished() {
    if (!scrollView)
        return;
    engine::UIPanel* panel = scrollView->panel();
    const auto bounds = scrollView->bounds();
    if (!panel || !bounds)
        return;
    const engine::Vector2 lowerLeft = bounds->position();
    // The same point is passed as both corners, so only that corner is tested: an offset.y of 0.6
    // counts as the end, 5 does not.
    const engine::Vector3 offset = panel->CalculateConstrainOffset(lowerLeft, lowerLeft);
    if (offset.y <= kEndTolerance && events.IsValid())
        events.Execute();
}
