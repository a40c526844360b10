/*
 * Forwards the press, drag and wheel messages its object receives to a scroll view, which is
 * looked up again for each message. A message is dropped while that view is missing or not active
 * and enabled.
 */
#include "engine/ui/UIDragScrollView.h"

#include "engine/core/GameObject.h"

namespace engine {

UIScrollView* UIDragScrollView::scrollView() const {
    return scrollView_ ? scrollView_.get() : GetComponentInParent<UIScrollView>();
}

void UIDragScrollView::RegisterMethods(MethodTable& table) {
    Component::RegisterMethods(table);
    // UIEventSystem sends its messages by name, so these strings must match the ones it uses.
    table.Add("OnPress", &UIDragScrollView::OnPress);
    table.Add("OnDrag", &UIDragScrollView::OnDrag);
    table.Add("OnScroll", &UIDragScrollView::OnScroll);
}

void UIDragScrollView::OnPress(bool pressed) {
    if (UIScrollView* view = scrollView(); view && view->isActiveAndEnabled())
        view->Press(pressed);
}

void UIDragScrollView::OnDrag(Vector2 delta) {
    if (UIScrollView* view = scrollView(); view && view->isActiveAndEnabled())
        view->Drag(delta);
}

void UIDragScrollView::OnScroll(float notches) {
    if (UIScrollView* view = scrollView(); view && view->isActiveAndEnabled())
        view->Scroll(notches);
}

}  // namespace engine
