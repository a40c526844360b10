#pragma once
// Lays its children out by their own sizes (the widgets under each child): `columns` children per
// row (0: all in one row), each cell as wide as the widest child of its column and as tall as the
// tallest child of its row, with `padding` around every cell, rows going down (or up). When it lays
// out: see UILayout.

#include "engine/math/Vector2.h"
#include "engine/ui/UILayout.h"

namespace engine {

class UITable final : public UILayout {
public:
    enum class Direction { Down, Up };

    [[nodiscard]] int columns() const { return columns_; }
    void SetColumns(int columns) { columns_ = columns; }
    [[nodiscard]] Direction direction() const { return direction_; }
    void SetDirection(Direction direction) { direction_ = direction; }
    [[nodiscard]] Vector2 padding() const { return padding_; }
    void SetPadding(const Vector2& padding) { padding_ = padding; }

protected:
    void Arrange(const std::vector<Transform*>& children) override;

private:
    int columns_ = 1;
    Direction direction_ = Direction::Down;
    Vector2 padding_;
};

}  // namespace engine
