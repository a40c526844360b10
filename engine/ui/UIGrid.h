#pragma once
// Lays its children out in cells of a fixed size: along x (Horizontal) or down y (Vertical), with
// maxPerLine cells per line before the next line starts (0: one line). The first cell is at the
// grid's origin; lines grow to the right and downward. Reposition lays out at once; requesting a
// reposition lays out in this frame's late update, after every update has added or hidden rows.

#include "engine/ui/LayoutOrder.h"

#include "engine/core/Component.h"

namespace engine {

class UIGrid : public Component {
public:
    enum class Arrangement { Horizontal, Vertical };

    [[nodiscard]] Arrangement arrangement() const { return arrangement_; }
    void SetArrangement(Arrangement arrangement) { arrangement_ = arrangement; }
    [[nodiscard]] float cellWidth() const { return cellWidth_; }
    [[nodiscard]] float cellHeight() const { return cellHeight_; }
    void SetCellSize(float width, float height);
    [[nodiscard]] int maxPerLine() const { return maxPerLine_; }
    void SetMaxPerLine(int count) { maxPerLine_ = count; }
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

private:
    Arrangement arrangement_ = Arrangement::Horizontal;
    float cellWidth_ = 200.f;
    float cellHeight_ = 200.f;
    int maxPerLine_ = 0;
    LayoutSorting sorting_ = LayoutSorting::None;
    LayoutOrder::Compare compare_;
    bool hideInactive_ = true;
    bool repositionRequested_ = false;
};

}  // namespace engine
