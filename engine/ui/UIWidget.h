#pragma once
// Base of everything the widget toolkit draws: a rectangle of width × height pixels around the
// object's transform, placed by its pivot (0,0 is the bottom-left corner, 0.5,0.5 the centre), with
// a drawing depth within its panel and a colour whose alpha fades it. A widget is shown while its
// object is active and the component enabled.
//
// Anchors: the widget's top and bottom edges may follow an edge of a target widget, each with an
// offset in pixels (a row's comment bar that stays 30 px under a text of any height). A template
// sets them, a view reads and sets the offsets again, and the layout pass (UILayout) applies them
// to the widgets under the children it lays out, before it measures them. An edge without a target
// stays where it is.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class UIPanel;

class UIWidget : public Component {
public:
    // Where an edge goes: the target's edge at `relative` (0 its bottom, 1 its top) plus `absolute`
    // pixels (negative is lower).
    struct Anchor {
        Ref<UIWidget> target;
        float relative = 1.f;
        int absolute = 0;
    };

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    // Negative sizes count as 0.
    void SetWidth(int width);
    void SetHeight(int height);
    void SetDimensions(int width, int height);
    [[nodiscard]] Vector2 pivot() const { return pivot_; }
    void SetPivot(const Vector2& pivot) { pivot_ = pivot; }
    [[nodiscard]] int depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }

    [[nodiscard]] const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    [[nodiscard]] float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    // Own alpha times that of every widget and panel above it.
    [[nodiscard]] float finalAlpha() const;

    // The rectangle in the object's own space.
    [[nodiscard]] Rect localRect() const;
    // Bottom-left, top-left, top-right, bottom-right in world space.
    [[nodiscard]] std::array<Vector3, 4> worldCorners() const;
    // Where it lands on the screen, in pixels (origin bottom left).
    [[nodiscard]] Rect screenRect() const;
    // The nearest panel above (its own object included), or none.
    [[nodiscard]] UIPanel* panel() const;
    // Shown: object active, component enabled, not fully faded and not clipped away entirely.
    [[nodiscard]] bool isVisible() const;

    [[nodiscard]] const Anchor& topAnchor() const { return topAnchor_; }
    [[nodiscard]] const Anchor& bottomAnchor() const { return bottomAnchor_; }
    void SetTopAnchor(UIWidget* target, float relative, int absolute);
    void SetBottomAnchor(UIWidget* target, float relative, int absolute);
    // The offsets alone (the targets stay).
    void SetTopOffset(int absolute) { topAnchor_.absolute = absolute; }
    void SetBottomOffset(int absolute) { bottomAnchor_.absolute = absolute; }
    [[nodiscard]] bool isAnchored() const { return topAnchor_.target || bottomAnchor_.target; }
    // Moves and sizes the widget (in its parent's space) so that its anchored edges lie where the
    // anchors say; nothing for an edge whose target is gone.
    void UpdateAnchors();
    // UpdateAnchors for every anchored widget under `root` (itself included), in tree order, so
    // that a target listed before its followers is placed first.
    static void UpdateAnchorsUnder(Transform& root);

    // Drawing order: panel depth first, then widget depth. Higher is in front.
    [[nodiscard]] static bool DrawsBelow(const UIWidget& a, const UIWidget& b);

private:
    int width_ = 100;
    int height_ = 100;
    Vector2 pivot_{0.5f, 0.5f};
    int depth_ = 0;
    Color color_ = Color::white();
    Anchor topAnchor_;
    Anchor bottomAnchor_;
};

}  // namespace engine
