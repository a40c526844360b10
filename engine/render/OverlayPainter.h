#pragma once
// The immediate-mode overlay of the last pass, over everything else: labels as text in their
// rectangle, buttons as grey rounded boxes with the caption centred, text fields as dark boxes
// with an edge and the text at the left. Overlay rectangles and font sizes are in screen pixels
// (from the top left), drawn at the canvas's scale.

#include <vector>

#include "engine/gui/GUI.h"
#include "engine/math/Rect.h"

namespace engine {

class Canvas;

class OverlayPainter {
public:
    explicit OverlayPainter(Canvas& canvas);

    void Draw(const std::vector<GUIControl>& controls);

private:
    void DrawText(const GUIControl& control, const Rect& area, float align, bool wrap);

    Canvas& canvas_;
};

}  // namespace engine
