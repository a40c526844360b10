/*
 * Turns a list of GUI controls into canvas calls, in list order, so a later control covers an
 * earlier one. Draw converts each rectangle to canvas pixels, paints the background its kind calls
 * for, and then has DrawText put the text on top. DrawText builds a text request, takes the
 * rendered image from the canvas's text renderer and places it inside the rectangle. The painter
 * holds a reference to the canvas, which must therefore outlive it.
 */
#include "engine/render/OverlayPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas.h"

namespace engine {

namespace {

constexpr Color kButtonColor{0.28f, 0.3f, 0.34f, 0.9f};
constexpr Color kFieldColor{0.08f, 0.08f, 0.1f, 0.9f};
constexpr Color kFieldEdge{0.6f, 0.6f, 0.65f, 1.f};
constexpr float kPadding = 4.f;

}  // namespace

OverlayPainter::OverlayPainter(Canvas& canvas) : canvas_(canvas) {}

void OverlayPainter::Draw(const std::vector<GUIControl>& controls) {
    for (const GUIControl& control : controls) {
        const Rect r = canvas_.Scaled(control.rect);
        switch (control.kind) {
            case GUIControlKind::Label:
                DrawText(control, r, 0.f, true);
                break;
            case GUIControlKind::Button:
                // The corner radius is a fifth of the shorter side: a 100 by 40 button gets a
                // radius of 8.
                canvas_.FillRoundedRect(r, std::min(r.width, r.height) * 0.2f, kButtonColor);
                DrawText(control, r, 0.5f, false);
                break;
            case GUIControlKind::TextField: {
                canvas_.FillRect(r, kFieldColor);
                const Vector2 edge[4] = {
                    {r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
                canvas_.DrawPolyline(edge, kFieldEdge, 1.f, true);
                DrawText(control, r, 0.f, false);
                break;
            }
        }
    }
}

void OverlayPainter::DrawText(const GUIControl& control, const Rect& r, float align, bool wrap) {
    const Color& color = control.style.textColor;
    // At least 1, so a small font on a small canvas scale does not round down to size 0.
    const int pixelSize = std::max(
        1, static_cast<int>(std::lround(static_cast<float>(control.style.fontSize) * canvas_.scale())));
    // The text is rendered opaque and its alpha is given to the canvas below; using it in both
    // places would fade the text twice.
    TextRequest request = TextRequest::Plain(control.text, Color(color.r, color.g, color.b, 1.f), pixelSize);
    request.wrapWidth = wrap ? static_cast<int>(std::lround(r.width)) : 0;
    request.align = align;
    const TextImage& image = canvas_.text().Render(request);
    // A label starts at its top left; a button's caption is centred, a field's text sits at its middle
    // height.
    Vector2 at(r.x, r.y);
    if (control.kind != GUIControlKind::Label)
        at.y = r.y + (r.height - static_cast<float>(image.height)) * 0.5f;
    if (align > 0.f)
        at.x = r.x + (r.width - static_cast<float>(image.width)) * align;
    else if (control.kind == GUIControlKind::TextField)
        at.x = r.x + kPadding * canvas_.scale();
    // Keeps text that is larger than its control from spilling out of it. The push and the pop
    // must stay paired.
    canvas_.PushClip(r);
    canvas_.DrawText(image, at, control.style.textColor.a);
    canvas_.PopClip();
}

}  // namespace engine
