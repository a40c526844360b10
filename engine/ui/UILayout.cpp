#include "engine/ui/UILayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIWidget.h"

namespace engine {

void UILayout::Start() {
    Reposition();
}

void UILayout::LateUpdate() {
    if (repositionRequested_)
        Reposition();
}

void UILayout::Reposition() {
    repositionRequested_ = false;
    const std::vector<Transform*> children =
        LayoutOrder::Children(transform(), hideInactive_, sorting_, compare_);
    // Anchored edges first: a child is measured as its anchors shape it.
    for (Transform* child : children) UIWidget::UpdateAnchorsUnder(*child);
    Arrange(children);
}

}  // namespace engine
