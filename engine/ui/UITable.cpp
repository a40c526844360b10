/*
 * Places children in rows and columns sized by their widgets, measuring all of them first because
 * a cell's size depends on its whole row and column.
 */
#include "engine/ui/UITable.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/WidgetBounds.h"

namespace engine {

void UITable::Arrange(const std::vector<Transform*>& children) {
    // At least 1, since the divisions below would fail with no children.
    const std::size_t perRow =
        columns_ > 0 ? static_cast<std::size_t>(columns_) : std::max<std::size_t>(1, children.size());

    // Each child's extent in its own space, then the widest per column and the tallest per row.
    std::vector<Rect> bounds;
    std::vector<float> columnWidth(perRow, 0.f);
    // Rounds up: 7 children at 3 per row need 3 rows.
    std::vector<float> rowHeight((children.size() + perRow - 1) / perRow, 0.f);
    for (std::size_t i = 0; i < children.size(); ++i) {
        // A child without widgets counts as zero-sized, so it adds padding but no width or height.
        const Rect b = WidgetBounds::Relative(*children[i], *children[i]).value_or(Rect());
        bounds.push_back(b);
        columnWidth[i % perRow] = std::max(columnWidth[i % perRow], b.width);
        rowHeight[i / perRow] = std::max(rowHeight[i / perRow], b.height);
    }

    float y = 0.f;
    for (std::size_t row = 0; row < rowHeight.size(); ++row) {
        float x = 0.f;
        for (std::size_t column = 0; column < perRow; ++column) {
            const std::size_t i = row * perRow + column;
            if (i >= children.size())
                break;
            const Rect& b = bounds[i];
            // The child's top-left corner (bottom-left when growing up) goes to the cell's corner.
            const float px = x + padding_.x - b.xMin();
            // Going down with y 50, padding 5 and yMax 20 gives -75, which puts the child's top at
            // -55.
            const float py =
                direction_ == Direction::Down ? -y - padding_.y - b.yMax() : y + padding_.y - b.yMin();
            children[i]->SetLocalPosition(Vector3(px, py, children[i]->localPosition().z));
            x += columnWidth[column] + 2.f * padding_.x;
        }
        y += rowHeight[row] + 2.f * padding_.y;
    }
}

}  // namespace engine
