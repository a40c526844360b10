/*
 * Places each child from its position in the list alone, keeping its z.
 */
#include "engine/ui/UIGrid.h"

#include "engine/core/GameObject.h"

namespace engine {

void UIGrid::SetCellSize(float width, float height) {
    cellWidth_ = width;
    cellHeight_ = height;
}

void UIGrid::Arrange(const std::vector<Transform*>& children) {
    int index = 0;
    for (Transform* child : children) {
        const int along = maxPerLine_ > 0 ? index % maxPerLine_ : index;
        const int line = maxPerLine_ > 0 ? index / maxPerLine_ : 0;
        const bool horizontal = arrangement_ == Arrangement::Horizontal;
        const float x = cellWidth_ * static_cast<float>(horizontal ? along : line);
        const float y = -cellHeight_ * static_cast<float>(horizontal ? line : along);
        child->SetLocalPosition(Vector3(x, y, child->localPosition().z));
        ++index;
    }
}

}  // namespace engine
