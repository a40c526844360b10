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
        switch (control.kind) {
            case GUIControlKind::Label:
                DrawText(control, 0.f, true);
                break;
            case GUIControlKind::Button:
                canvas_.FillRoundedRect(
                    control.rect, std::min(control.rect.width, control.rect.height) * 0.2f, kButtonColor);
                DrawText(control, 0.5f, false);
                break;
            case GUIControlKind::TextField: {
                canvas_.FillRect(control.rect, kFieldColor);
                const Rect& r = control.rect;
                const Vector2 edge[4] = {
                    {r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
                canvas_.DrawPolyline(edge, kFieldEdge, 1.f, true);
                DrawText(control, 0.f, false);
                break;
            }
        }
    }
}

void OverlayPainter::DrawText(const GUIControl& control, float align, bool wrap) {
    const Color& color = control.style.textColor;
    TextRequest request = TextRequest::Plain(control.text, Color(color.r, color.g, color.b, 1.f),
                                             std::max(1, control.style.fontSize));
    request.wrapWidth = wrap ? static_cast<int>(std::lround(control.rect.width)) : 0;
    request.align = align;
    const TextImage& image = canvas_.text().Render(request);
    const Rect& r = control.rect;
    // A label starts at its top left; a button's caption is centred, a field's text sits at its middle
    // height.
    Vector2 at(r.x, r.y);
    if (control.kind != GUIControlKind::Label)
        at.y = r.y + (r.height - static_cast<float>(image.height)) * 0.5f;
    if (align > 0.f)
        at.x = r.x + (r.width - static_cast<float>(image.width)) * align;
    else if (control.kind == GUIControlKind::TextField)
        at.x = r.x + kPadding;
    canvas_.PushClip(r);
    canvas_.DrawText(image, at, control.style.textColor.a);
    canvas_.PopClip();
}

}  // namespace engine
