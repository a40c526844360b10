/*
 * Walks object trees and turns their widgets and charts into canvas calls. Each draw fills a Frame
 * in a fixed order: collect, sort, compute covers, then draw, since a sprite's caption looks ahead
 * at the covers of widgets that come after it. Points go from a widget's own space through world
 * and screen space to the canvas, where y grows downward. Clip areas are pushed and popped around
 * each widget or chart, so none outlasts its drawing.
 */
#include "engine/render/WidgetPainter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "engine/charts/LineChart.h"
#include "engine/charts/SeriesGraph.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Canvas.h"
#include "engine/render/ChartPainter.h"
#include "engine/render/SpriteColor.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"

namespace engine {

namespace {

constexpr float kRadialStepDegrees = 5.f;
constexpr Vector2 kChartSizeWithoutWidget{400.f, 200.f};

struct Item {
    const UIWidget* widget;
    int panelDepth;
    int depth;
    int order;
};

// Reads the corners by index, so it depends on QuadOf's order. The strict comparisons also turn
// away mirrored, half-turned and zero-sized quads.
bool Upright(const std::array<Vector2, 4>& q) {
    constexpr float kSlack = 0.01f;
    return std::fabs(q[0].y - q[1].y) < kSlack && std::fabs(q[0].x - q[3].x) < kSlack && q[0].x < q[1].x &&
           q[0].y < q[3].y;
}

Rect BoundsOf(const std::array<Vector2, 4>& q) {
    Vector2 min = q[0];
    Vector2 max = q[0];
    for (const Vector2& p : q) {
        min = Vector2::Min(min, p);
        max = Vector2::Max(max, p);
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

// The screen area that the soft-clipping panels above an object leave it; none when none clips.
std::optional<Rect> ClipArea(const Transform& transform) {
    // Goes from the object itself up to the root, so a panel clips its own widgets too, and each
    // further panel can only shrink the area.
    std::optional<Rect> area;
    for (const Transform* t = &transform; t; t = t->parent()) {
        const auto* panel = t->gameObject().GetComponent<UIPanel>();
        if (!panel || !panel->isActiveAndEnabled() || panel->clipping() != UIPanel::Clipping::SoftClip)
            continue;
        const Rect clip = *panel->screenClipRect();
        if (!area) {
            area = clip;
            continue;
        }
        const float xMin = std::max(area->xMin(), clip.xMin());
        const float yMin = std::max(area->yMin(), clip.yMin());
        // Keeps an empty overlap from turning inside out: spans 0 to 100 and 150 to 200 give xMin
        // 150 and xMax 150, a zero-width area.
        const float xMax = std::max(xMin, std::min(area->xMax(), clip.xMax()));
        const float yMax = std::max(yMin, std::min(area->yMax(), clip.yMax()));
        area = Rect::MinMaxRect(xMin, yMin, xMax, yMax);
    }
    return area;
}

// Where a ray from the centre of a rectangle's point c leaves the rectangle.
Vector2 RayToEdge(const Rect& r, const Vector2& c, float degrees) {
    // Takes the shortest way to a side the ray heads for; c must lie in the rectangle or on its
    // edge. In a 100 by 50 rectangle with c at (50, 25), 45 degrees needs 70.7 to the right side
    // but 35.4 to the top, so the ray ends at (75, 50).
    const float radians = degrees * Mathf::Deg2Rad;
    const Vector2 d(std::cos(radians), std::sin(radians));
    float t = Mathf::Infinity;
    // The slack matters for centres on an edge: the sine of 180 degrees comes out slightly below
    // zero, and without it a half pie, centred on the bottom edge, would have that ray stopped at
    // length 0. As d has length 1, at least one test still applies.
    if (d.x > 1e-6f)
        t = std::min(t, (r.xMax() - c.x) / d.x);
    if (d.x < -1e-6f)
        t = std::min(t, (r.xMin() - c.x) / d.x);
    if (d.y > 1e-6f)
        t = std::min(t, (r.yMax() - c.y) / d.y);
    if (d.y < -1e-6f)
        t = std::min(t, (r.yMin() - c.y) / d.y);
    return c + d * std::max(0.f, t);
}

}  // namespace

struct WidgetPainter::Frame {
    std::vector<Item> items;
    std::vector<std::optional<Rect>> covers;  // by item, in drawing order
    std::vector<const GameObject*> charted;   // objects with a chart, in tree order
    std::set<const UILabel*> caretLabels;     // the labels of selected inputs
    int order = 0;
};

WidgetPainter::WidgetPainter(Canvas& canvas, ChartPainter& charts) : canvas_(canvas), charts_(charts) {}

namespace {

void Collect(GameObject& object, std::vector<Item>& items, std::vector<const GameObject*>& charted,
             std::set<const UILabel*>& caretLabels, int& order) {
    // Leaves out the whole subtree, whereas a disabled widget below is skipped alone and its
    // object's children are still visited.
    if (!object.activeInHierarchy() || object.destroyRequested())
        return;
    for (const UIWidget* widget : object.GetComponents<UIWidget>()) {
        if (!widget->enabled())
            continue;
        const UIPanel* panel = widget->panel();
        items.push_back(Item{widget, panel ? panel->depth() : 0, widget->depth(), order++});
    }
    const auto* line = object.GetComponent<LineChart>();
    const auto* graph = object.GetComponent<SeriesGraph>();
    if ((line && line->enabled()) || (graph && graph->enabled()))
        charted.push_back(&object);
    // The label may sit on another object, so it is remembered by address and looked up when its
    // own turn comes.
    for (const UIInput* input : object.GetComponents<UIInput>())
        if (input->enabled() && input->isSelected() && input->label())
            caretLabels.insert(input->label());
    for (const Transform* child : object.transform().children())
        Collect(child->gameObject(), items, charted, caretLabels, order);
}

}  // namespace

void WidgetPainter::Draw(const std::vector<GameObject*>& roots) {
    Frame frame;
    for (GameObject* root : roots) Collect(*root, frame.items, frame.charted, frame.caretLabels, frame.order);
    // Panel depth outranks widget depth: depth 9 in panel 0 comes before depth 0 in panel 1.
    // std::sort may swap equal items, so the running number, unique across all trees, is the last
    // key.
    std::sort(frame.items.begin(), frame.items.end(), [](const Item& a, const Item& b) {
        if (a.panelDepth != b.panelDepth)
            return a.panelDepth < b.panelDepth;
        if (a.depth != b.depth)
            return a.depth < b.depth;
        return a.order < b.order;
    });
    // Has to follow the sort, because covers and items share their indices; a hidden widget still
    // adds an empty entry to keep them in step.
    for (const Item& item : frame.items) frame.covers.push_back(CoverOf(*item.widget));
    // A chart goes over the first widget of its object, and is hidden with it.
    std::set<const GameObject*> chartsPlaced;
    for (std::size_t i = 0; i < frame.items.size(); ++i) {
        const Item& item = frame.items[i];
        const bool drawn = DrawWidget(i, frame);
        const GameObject& object = item.widget->gameObject();
        // The insert must come before the test of drawn: a hidden first widget then still uses up
        // the object's place, and neither a second widget nor the loop below brings the chart
        // back.
        if (std::find(frame.charted.begin(), frame.charted.end(), &object) != frame.charted.end() &&
            chartsPlaced.insert(&object).second && drawn)
            DrawCharts(object, item.widget);
    }
    // Left here are charted objects without an enabled widget; their charts land on top of
    // everything drawn above.
    for (const GameObject* object : frame.charted)
        if (!chartsPlaced.count(object))
            DrawCharts(*object, nullptr);
}

// Takes the full local rectangle, whatever part a fill or clip leaves visible, and for a turned
// widget the box around its corners.
std::optional<Rect> WidgetPainter::CoverOf(const UIWidget& widget) const {
    // A label covers its place also while it is empty: an input's, say, until something is typed.
    if (!widget.isVisible())
        return std::nullopt;
    const Rect r = widget.localRect();
    return BoundsOf(QuadOf(widget, r.xMin(), r.yMin(), r.xMax(), r.yMax()));
}

// True means shown, not that something was painted: a sprite with fill 0 still returns true, so
// its object's chart appears.
bool WidgetPainter::DrawWidget(std::size_t index, const Frame& frame) {
    const UIWidget& widget = *frame.items[index].widget;
    if (!widget.isVisible())
        return false;
    const float alpha = widget.finalAlpha();
    const std::optional<Rect> clip = ClipArea(widget.transform());
    if (clip)
        canvas_.PushClip(canvas_.FromScreen(*clip));
    if (const auto* label = dynamic_cast<const UILabel*>(&widget))
        DrawLabel(*label, alpha, frame.caretLabels.count(label) > 0);
    else if (const auto* sprite = dynamic_cast<const UISprite*>(&widget))
        DrawSprite(*sprite, alpha, index, frame);
    else if (const auto* texture = dynamic_cast<const UITexture*>(&widget))
        DrawTexture(*texture, alpha);
    if (clip)
        canvas_.PopClip();
    return true;
}

Vector2 WidgetPainter::ToCanvas(const UIWidget& widget, const Vector2& local) const {
    const Transform& t = widget.transform();
    return canvas_.FromScreen(UIRoot::WorldToScreen(t, t.TransformPoint(Vector3(local.x, local.y, 0.f))));
}

std::array<Vector2, 4> WidgetPainter::QuadOf(const UIWidget& widget, float xMin, float yMin, float xMax,
                                             float yMax) const {
    // Top-left, top-right, bottom-right, bottom-left on the canvas (the widget's y grows upward).
    return {ToCanvas(widget, {xMin, yMax}), ToCanvas(widget, {xMax, yMax}), ToCanvas(widget, {xMax, yMin}),
            ToCanvas(widget, {xMin, yMin})};
}

void WidgetPainter::DrawSprite(const UISprite& sprite, float alpha, std::size_t index, const Frame& frame) {
    Color color = SpriteColor::ForName(sprite.spriteName()) * sprite.color();
    // Replaces the product's alpha instead of multiplying it, so only the alpha passed in counts.
    color.a = alpha;
    Rect r = sprite.localRect();
    const float fill = sprite.type() == UISprite::Type::Filled ? sprite.fillAmount() : 1.f;
    // Also keeps the later division by r.width from meeting zero.
    if (fill <= 0.f || r.width <= 0.f || r.height <= 0.f)
        return;
    const bool radial = sprite.type() == UISprite::Type::Filled && fill < 1.f &&
                        sprite.fillDirection() != UISprite::FillDirection::Horizontal &&
                        sprite.fillDirection() != UISprite::FillDirection::Vertical;
    if (radial) {
        // A pie from the fill's centre: the middle (360), the bottom edge's middle (180) or the
        // bottom-left corner (90), sweeping clockwise from the top (from the left for 180), or the
        // other way round when inverted.
        Vector2 centre = r.center();
        // Angles count anticlockwise from the right, with y growing upward, so 90 is the top. A
        // 360 fill of 0.25 runs from 90 down to 0 and shows the top right quarter; inverted, it
        // runs up to 180.
        float start = 90.f;
        float sweep = 360.f;
        if (sprite.fillDirection() == UISprite::FillDirection::Radial180) {
            centre = Vector2(r.center().x, r.yMin());
            start = sprite.invert() ? 0.f : 180.f;
            sweep = 180.f;
        } else if (sprite.fillDirection() == UISprite::FillDirection::Radial90) {
            centre = Vector2(r.xMin(), r.yMin());
            start = sprite.invert() ? 0.f : 90.f;
            sweep = 90.f;
        }
        const float direction = sprite.invert() ? 1.f : -1.f;
        const float total = sweep * fill;
        // At least two steps, so a sliver still has three rim points: 9 degrees need 1.8 and get
        // 2.
        const int steps = std::max(2, static_cast<int>(std::ceil(total / kRadialStepDegrees)));
        std::vector<Vector2> rim;
        for (int i = 0; i <= steps; ++i) {
            const float angle = start + direction * total * static_cast<float>(i) / static_cast<float>(steps);
            rim.push_back(ToCanvas(sprite, RayToEdge(r, centre, angle)));
        }
        canvas_.FillFan(ToCanvas(sprite, centre), rim, color);
        return;
    }
    if (sprite.type() == UISprite::Type::Filled && fill < 1.f) {
        if (sprite.fillDirection() == UISprite::FillDirection::Horizontal) {
            // Width 200 with fill 0.25 cuts 150: the left 50 stay, or the right 50 when inverted.
            // The vertical case keeps the bottom, or the top when inverted.
            const float cut = r.width * (1.f - fill);
            r = Rect(sprite.invert() ? r.x + cut : r.x, r.y, r.width - cut, r.height);
        } else {
            const float cut = r.height * (1.f - fill);
            r = Rect(r.x, sprite.invert() ? r.y + cut : r.y, r.width, r.height - cut);
        }
    }
    // Measured after the cut, so a thin rest of a bar gets small corners: 10 wide and 40 tall
    // gives 2 instead of 12.
    const float radius = std::min(kCornerRadius, kCornerShare * std::min(r.width, r.height));
    const std::array<Vector2, 4> quad = QuadOf(sprite, r.xMin(), r.yMin(), r.xMax(), r.yMax());
    if (Upright(quad)) {
        const Rect box = BoundsOf(quad);
        // As wide or as tall as the screen: a background or a bar, square at the screen's edges.
        const bool spans = box.width >= static_cast<float>(canvas_.width()) ||
                           box.height >= static_cast<float>(canvas_.height());
        // Brings the radius from widget units to canvas pixels: 12 becomes 6 when a 200 wide
        // sprite is drawn 100 wide.
        canvas_.FillRoundedRect(box, spans ? 0.f : radius * box.width / r.width, color);
        if (!spans && fill >= 1.f)
            DrawCaption(sprite, box, color, index, frame);
        return;
    }
    // Turned or sheared: the outline in the widget's space, carried to the canvas point by point.
    std::vector<Vector2> rim;
    // Arc centres anticlockwise from the top right, in step with the angles below: corner 0 sweeps
    // 0 to 90, corner 1 90 to 180. Another order would cross the outline over itself.
    const Vector2 corners[4] = {{r.xMax() - radius, r.yMax() - radius},
                                {r.xMin() + radius, r.yMax() - radius},
                                {r.xMin() + radius, r.yMin() + radius},
                                {r.xMax() - radius, r.yMin() + radius}};
    constexpr int kArcSteps = 4;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= kArcSteps; ++i) {
            const float angle =
                (90.f * static_cast<float>(corner) + 90.f * static_cast<float>(i) / kArcSteps) *
                Mathf::Deg2Rad;
            rim.push_back(
                ToCanvas(sprite, corners[corner] + Vector2(std::cos(angle), std::sin(angle)) * radius));
        }
    }
    rim.push_back(rim.front());
    canvas_.FillFan(ToCanvas(sprite, r.center()), rim, color);
}

void WidgetPainter::DrawCaption(const UISprite& sprite, const Rect& box, const Color& fill, std::size_t index,
                                const Frame& frame) {
    if (sprite.spriteName().empty() || sprite.height() <= 0)
        return;
    // Canvas pixels per widget unit. A sprite 100 high drawn at 50 gives 0.5 and a 16 pixel
    // caption; drawn at 25, the caption would be 8 and is raised to 10.
    const float pixelsPerUnit = box.height / static_cast<float>(sprite.height());
    const int size = std::max(kMinCaptionPixels, static_cast<int>(std::lround(kCaptionSize * pixelsPerUnit)));
    // Light on dark sprites, dark on light ones.
    const float luminance = 0.2126f * fill.r + 0.7152f * fill.g + 0.0722f * fill.b;
    const Color ink = luminance < 0.5f ? Color(1.f, 1.f, 1.f, 1.f) : Color(0.f, 0.f, 0.f, 1.f);
    const TextImage& image = canvas_.text().Render(TextRequest::Plain(sprite.spriteName(), ink, size));
    const auto width = static_cast<float>(image.width);
    const auto height = static_cast<float>(image.height);
    if (!image.texture || width > box.width || height > box.height)
        return;
    const Rect place(box.x + (box.width - width) * 0.5f, box.y + (box.height - height) * 0.5f, width, height);
    // Starts after this sprite, as earlier widgets lie beneath it. Testing the caption's place,
    // not the whole box, lets it stay when a widget covers just the sprite's edge.
    for (std::size_t later = index + 1; later < frame.covers.size(); ++later)
        if (const std::optional<Rect>& cover = frame.covers[later]; cover && cover->Overlaps(place))
            return;
    canvas_.DrawText(image, place.position(), 0.85f * fill.a);
}

void WidgetPainter::DrawTexture(const UITexture& texture, float alpha) {
    if (!texture.picture())
        return;
    const Rect r = texture.localRect();
    Color tint = texture.color();
    tint.a = alpha;
    canvas_.DrawPicture(texture.picture(), QuadOf(texture, r.xMin(), r.yMin(), r.xMax(), r.yMax()), tint);
}

void WidgetPainter::DrawLabel(const UILabel& label, float alpha, bool caret) {
    const Vector2 origin = ToCanvas(label, {0.f, 0.f});
    // One unit along each axis, measured on the canvas as a distance so that it holds for a turned
    // label too. Font size 24 at a scale of 0.5 is rendered at 12 pixels.
    const float scaleX = Vector2::Distance(ToCanvas(label, {1.f, 0.f}), origin);
    const float scaleY = Vector2::Distance(ToCanvas(label, {0.f, 1.f}), origin);
    TextRequest request;
    request.pixelSize = static_cast<int>(std::lround(static_cast<float>(label.fontSize()) * scaleY));
    if (request.pixelSize < 1)
        return;
    request.runs = label.runs();
    // The label's own alpha fades the whole text; a run keeps only its share against it.
    const float base = label.color().a;
    // A run at 0.25 in a label at 0.5 keeps 0.5. With a label alpha of 0 there is nothing to
    // divide by, so the runs count as 1.
    for (TextRun& run : request.runs) run.color.a = base > 0.f ? std::min(1.f, run.color.a / base) : 1.f;
    request.wrapWidth = static_cast<int>(std::lround(static_cast<float>(label.width()) * scaleX));
    request.align = label.pivot().x;
    const TextImage& image = canvas_.text().Render(request);

    const Rect r = label.localRect();
    const Rect box = BoundsOf(QuadOf(label, r.xMin(), r.yMin(), r.xMax(), r.yMax()));
    // Shares out the room left in the box by the pivot, with y flipped because the canvas counts
    // down. In a box 100 high, text 40 high starts at 0 for pivot y 1 and at 60 for pivot y 0;
    // larger text gets a negative offset and spills out.
    const Vector2 at(box.x + (box.width - static_cast<float>(image.width)) * label.pivot().x,
                     box.y + (box.height - static_cast<float>(image.height)) * (1.f - label.pivot().y));
    canvas_.DrawText(image, at, alpha);
    // A cycle lasts 1 second: at 2.3 the remainder 0.3 shows the caret, at 2.7 it is hidden.
    if (!caret || std::fmod(Time::unscaledTime(), 2.f * kCaretBlink) >= kCaretBlink)
        return;
    const float caretWidth = std::max(2.f, static_cast<float>(request.pixelSize) / 12.f);
    Color color = label.color();
    color.a = alpha;
    canvas_.FillRect(
        Rect(at.x + image.end.x, at.y + image.end.y, caretWidth, static_cast<float>(image.lineHeight)),
        color);
}

void WidgetPainter::DrawCharts(const GameObject& object, const UIWidget* widget) {
    Rect area;
    float alpha = 1.f;
    if (widget) {
        const Rect r = widget->localRect();
        area = BoundsOf(QuadOf(*widget, r.xMin(), r.yMin(), r.xMax(), r.yMax()));
        alpha = widget->finalAlpha();
    } else {
        // Without a widget the chart takes a fixed box around its object.
        const Transform& t = object.transform();
        const Rect local(-kChartSizeWithoutWidget * 0.5f, kChartSizeWithoutWidget);
        area = canvas_.FromScreen(UIRoot::LocalRectToScreen(t, local));
    }
    // Set up afresh, since DrawWidget has already popped the clip of the widget the chart follows.
    const std::optional<Rect> clip = ClipArea(object.transform());
    if (clip)
        canvas_.PushClip(canvas_.FromScreen(*clip));
    if (const auto* line = object.GetComponent<LineChart>(); line && line->enabled())
        charts_.Draw(*line, area, alpha);
    if (const auto* graph = object.GetComponent<SeriesGraph>(); graph && graph->enabled())
        charts_.Draw(*graph, area, alpha);
    if (clip)
        canvas_.PopClip();
}

}  // namespace engine
