#pragma once
// The drag-scroll marker: put on a row (or the background) of a scroll view, it hands the presses,
// drags and wheel turns that the row receives to the scroll view, so dragging anywhere on the list
// (or turning the wheel over it) scrolls it. Without an explicit view it uses the nearest scroll
// view above it.

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIScrollView.h"

namespace engine {

class UIDragScrollView : public Component {
public:
    [[nodiscard]] UIScrollView* scrollView() const;
    void SetScrollView(UIScrollView* view) { scrollView_ = view; }

protected:
    void RegisterMethods(MethodTable& table) override;

    void OnPress(bool pressed);
    void OnDrag(Vector2 delta);
    void OnScroll(float notches);

private:
    Ref<UIScrollView> scrollView_;
};

}  // namespace engine
