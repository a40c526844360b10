#include "engine/ui/UILayout.h"

#include "engine/core/GameObject.h"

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
    Arrange(LayoutOrder::Children(transform(), hideInactive_, sorting_, compare_));
}

}  // namespace engine
