#pragma once
// Base of the layouts that place their children (grid, table): which children take part and in
// what order, and when they are placed. Reposition places them at once; requesting a reposition
// places them in this frame's late update, after every update has added or hidden rows. A layout
// also places its children when it starts. Before it places them it applies the anchors of the
// widgets under them (UIWidget), so a row is measured as its anchored edges shape it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutOrder.h"

namespace engine {

class UILayout : public Component {
public:
    [[nodiscard]] LayoutSorting sorting() const { return sorting_; }
    void SetSorting(LayoutSorting sorting) { sorting_ = sorting; }
    void SetCompare(LayoutOrder::Compare compare) { compare_ = std::move(compare); }
    [[nodiscard]] bool hideInactive() const { return hideInactive_; }
    void SetHideInactive(bool hide) { hideInactive_ = hide; }

    void Reposition();
    void RequestReposition() { repositionRequested_ = true; }
    [[nodiscard]] bool repositionRequested() const { return repositionRequested_; }

protected:
    void Start() override;
    void LateUpdate() override;
    // Places the children that take part, in layout order.
    virtual void Arrange(const std::vector<Transform*>& children) = 0;

private:
    LayoutSorting sorting_ = LayoutSorting::None;
    LayoutOrder::Compare compare_;
    bool hideInactive_ = true;
    bool repositionRequested_ = false;
};

}  // namespace engine
