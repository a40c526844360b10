#pragma once
// Lays its children out by their own sizes (the widgets under each child): `columns` children per
// row (0: all in one row), each cell as wide as the widest child of its column and as tall as the
// tallest child of its row, with `padding` around every cell, rows going down (or up). Reposition and
// the requested reposition behave as in UIGrid.

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutOrder.h"

namespace engine {

class UITable : public Component {
public:
    enum class Direction { Down, Up };

    [[nodiscard]] int columns() const { return columns_; }
    void SetColumns(int columns) { columns_ = columns; }
    [[nodiscard]] Direction direction() const { return direction_; }
    void SetDirection(Direction direction) { direction_ = direction; }
    [[nodiscard]] Vector2 padding() const { return padding_; }
    void SetPadding(const Vector2& padding) { padding_ = padding; }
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
    int columns_ = 1;
    Direction direction_ = Direction::Down;
    Vector2 padding_;
    LayoutSorting sorting_ = LayoutSorting::None;
    LayoutOrder::Compare compare_;
    bool hideInactive_ = true;
    bool repositionRequested_ = false;
};

}  // namespace engine
