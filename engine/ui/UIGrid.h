#pragma once
// Lays its children out in cells of a fixed size: along x (Horizontal) or down y (Vertical), with
// maxPerLine cells per line before the next line starts (0: one line). The first cell is at the
// grid's origin; lines grow to the right and downward. When it lays out: see UILayout.

#include "engine/ui/UILayout.h"

namespace engine {

class UIGrid final : public UILayout {
public:
    enum class Arrangement { Horizontal, Vertical };

    [[nodiscard]] Arrangement arrangement() const { return arrangement_; }
    void SetArrangement(Arrangement arrangement) { arrangement_ = arrangement; }
    [[nodiscard]] float cellWidth() const { return cellWidth_; }
    [[nodiscard]] float cellHeight() const { return cellHeight_; }
    void SetCellSize(float width, float height);
    [[nodiscard]] int maxPerLine() const { return maxPerLine_; }
    void SetMaxPerLine(int count) { maxPerLine_ = count; }

protected:
    void Arrange(const std::vector<Transform*>& children) override;

private:
    Arrangement arrangement_ = Arrangement::Horizontal;
    float cellWidth_ = 200.f;
    float cellHeight_ = 200.f;
    int maxPerLine_ = 0;
};

}  // namespace engine
