#pragma once
// Draws the widget trees: every shown widget in drawing order (panel depth, then widget depth,
// then the order of the tree), each inside the clip areas of the soft-clipping panels above it and
// faded by its final alpha. Sprites are flat rounded rectangles in the colour of their name, tinted
// by the widget's colour and cut to their fill amount; as they stand for artwork that is missing,
// an upright sprite also shows its name as a small caption in its middle, where the caption fits
// and nothing drawn over the sprite (a label, another widget) would cover it. Textures show their
// picture; labels their mark-up runs, wrapped to the label's width and placed by its pivot (a
// turned label is drawn upright over the box its corners span). A selected input shows a
// blinking caret after its text; line charts and series graphs are drawn over the rectangle of the
// widget on their object, right after it.

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class ChartPainter;
class GameObject;
class UILabel;
class UISprite;
class UITexture;
class UIWidget;

class WidgetPainter {
public:
    // Corner radius in the widget's own units, at most this share of its shorter side.
    static constexpr float kCornerRadius = 12.f;
    static constexpr float kCornerShare = 0.2f;
    // Seconds the caret is shown, then hidden, in turn.
    static constexpr float kCaretBlink = 0.5f;
    // The size of a sprite's name caption in the widget's own units, and at least in pixels.
    static constexpr float kCaptionSize = 32.f;
    static constexpr int kMinCaptionPixels = 10;

    WidgetPainter(Canvas& canvas, ChartPainter& charts);

    // The widgets of these trees (active objects only).
    void Draw(const std::vector<GameObject*>& roots);

private:
    struct Frame;

    // False when the widget is not shown.
    bool DrawWidget(std::size_t index, const Frame& frame);
    void DrawSprite(const UISprite& sprite, float alpha, std::size_t index, const Frame& frame);
    // The sprite's name in the middle of its box, unless a widget drawn after it covers the place.
    void DrawCaption(const UISprite& sprite, const Rect& box, const Color& fill, std::size_t index,
                     const Frame& frame);
    void DrawTexture(const UITexture& texture, float alpha);
    void DrawLabel(const UILabel& label, float alpha, bool caret);
    void DrawCharts(const GameObject& object, const UIWidget* widget);

    // A point of a widget's own space on the canvas.
    [[nodiscard]] Vector2 ToCanvas(const UIWidget& widget, const Vector2& local) const;
    [[nodiscard]] std::array<Vector2, 4> QuadOf(const UIWidget& widget, float xMin, float yMin, float xMax,
                                                float yMax) const;
    // What a shown widget covers on the canvas; none for a hidden one.
    [[nodiscard]] std::optional<Rect> CoverOf(const UIWidget& widget) const;

    Canvas& canvas_;
    ChartPainter& charts_;
};

}  // namespace engine
