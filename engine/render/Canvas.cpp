/*
 * Draws rectangles, fans, lines, pictures and texts into the pixels of an engine Picture. Resize
 * has to come first, because without a renderer the drawing calls return at once. Two paths lead
 * to the same pixels, SDL's queued commands and direct memory writes, and the direct writes flush
 * the queue first so that the painting order holds. The top of the clip stack limits both paths,
 * except for Clear. EndFrame closes a frame by completing queued work and ageing the cached
 * textures.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"

namespace engine {

namespace {

constexpr long long kKeepPictureFrames = 120;

SDL_Color ToSdl(const Color& color) {
    const Color32 c(color);
    return SDL_Color{c.r, c.g, c.b, c.a};
}

SDL_Vertex Vertex(const Vector2& at, const SDL_Color& color, const Vector2& uv = Vector2()) {
    return SDL_Vertex{SDL_FPoint{at.x, at.y}, color, SDL_FPoint{uv.x, uv.y}};
}

// Rounds the edges, not the size, so that areas sharing an edge still share it afterwards: 0 to
// 10.4 and 10.4 to 20.8 become 0 to 10 and 10 to 21, with no gap or overlap. An inverted area gets
// size 0.
SDL_Rect Snapped(const Rect& area) {
    const int x0 = static_cast<int>(std::lround(area.xMin()));
    const int y0 = static_cast<int>(std::lround(area.yMin()));
    const int x1 = static_cast<int>(std::lround(area.xMax()));
    const int y1 = static_cast<int>(std::lround(area.yMax()));
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

// Until the first Resize there is nothing to draw on; texts then render to nothing.
Canvas::Canvas(FontLibrary& fonts) : fonts_(fonts), text_(std::make_unique<TextPainter>(fonts, nullptr)) {}

Canvas::~Canvas() {
    // Textures depend on the renderer and the renderer on the surface, so they go in that order.
    // The picture whose bytes the surface borrows is a member and goes after all of them.
    text_.reset();
    pictures_.clear();
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
}

void Canvas::Resize(int screenWidth, int screenHeight, float scale) {
    // The negated comparison also catches NaN, which would pass a plain test for scale <= 0.
    if (!(scale > 0.f) || !std::isfinite(scale))
        scale = 1.f;
    const auto toPixels = [scale](int points) {
        return std::clamp(static_cast<int>(std::lround(static_cast<float>(points) * scale)), 0,
                          Picture::kMaxSide);
    };
    const int width = toPixels(screenWidth);
    const int height = toPixels(screenHeight);
    // The scale follows the pixel size as rounded, so the screen's far edge is the picture's edge.
    scale_ = screenHeight > 0 ? static_cast<float>(height) / static_cast<float>(screenHeight) : scale;
    // Kept in screen points, not pixels, because FromScreen flips y before it applies the scale.
    screenHeight_ = static_cast<float>(std::max(0, screenHeight));
    // Scale and screen height are stored before this return because different screens can have the
    // same pixel size: 100 points at scale 2 and 200 points at scale 1 are both 200 pixels. The
    // clip stack is left alone in this case.
    if (renderer_ && width == width_ && height == height_)
        return;
    // The old surface still borrows the bytes of picture_, so it must be gone before picture_ is
    // replaced below.
    text_.reset();
    pictures_.clear();
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
    width_ = width;
    height_ = height;
    picture_ = std::make_shared<Picture>(width, height, PictureFormat::RGBA32);
    clips_.clear();
    clippedAway_ = false;
    // A side of zero leaves the canvas without surface and renderer, a state the drawing methods
    // accept by doing nothing.
    if (picture_->empty()) {
        text_ = std::make_unique<TextPainter>(fonts_, nullptr);
        return;
    }
    // Picture offers its bytes read-only; the canvas made this picture and is its only writer, and
    // drawing straight into it spares a full copy of the frame (some milliseconds) every frame.
    auto* pixels = const_cast<std::uint8_t*>(picture_->data().data());
    // SDL does not copy these bytes, so picture_ must outlive the surface. A row is exactly width
    // * 4 bytes, without padding.
    surface_ =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_)
        Log::Error("render", std::string("render: no software renderer: ") + SDL_GetError());
    text_ = std::make_unique<TextPainter>(fonts_, renderer_);
}

Vector2 Canvas::FromScreen(const Vector2& screenPoint) const {
    // On a screen 100 points high at scale 2, the point (10, 30) becomes (20, 140).
    return Vector2(screenPoint.x * scale_, (screenHeight_ - screenPoint.y) * scale_);
}

Rect Canvas::FromScreen(const Rect& screenRect) const {
    // With y up, yMax is the top edge, so it gives the new y: on a screen 100 high, a rectangle at
    // y 30 with height 20 starts 50 from the top.
    return Scaled(Rect(screenRect.x, screenHeight_ - screenRect.yMax(), screenRect.width, screenRect.height));
}

Rect Canvas::Scaled(const Rect& topLeftArea) const {
    return Rect(topLeftArea.x * scale_, topLeftArea.y * scale_, topLeftArea.width * scale_,
                topLeftArea.height * scale_);
}

void Canvas::Clear(const Color32& color) {
    if (!renderer_)
        return;
    // Commands still queued would otherwise run later and paint over the cleared picture.
    SDL_RenderFlush(renderer_);
    // One run covers the whole picture because its rows have no padding between them. The clip is
    // ignored.
    SDL_memset4(surface_->pixels, SDL_MapRGBA(surface_->format, color.r, color.g, color.b, color.a),
                static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
}

void Canvas::FillOpaque(std::span<const SDL_Rect> areas, const Color32& color) {
    // Row by row with SDL_memset4: SDL's software rectangle fill takes about three times as long
    // for the same pixels (measured on a 1080 x 1920 frame), and opaque rectangles are most of
    // what a frame paints.
    SDL_RenderFlush(renderer_);
    // These writes go round the renderer and its clip rectangle, so the clip has to be applied by
    // hand.
    const SDL_Rect bounds = clips_.empty() ? SDL_Rect{0, 0, width_, height_} : clips_.back();
    const Uint32 pixel = SDL_MapRGBA(surface_->format, color.r, color.g, color.b, color.a);
    auto* rows = static_cast<std::uint8_t*>(surface_->pixels);
    for (const SDL_Rect& area : areas) {
        SDL_Rect part{};
        if (!SDL_IntersectRect(&area, &bounds, &part))
            continue;
        for (int y = part.y; y < part.y + part.h; ++y)
            SDL_memset4(rows + static_cast<std::ptrdiff_t>(y) * surface_->pitch + part.x * 4, pixel,
                        static_cast<std::size_t>(part.w));
    }
}

// Each entry is already cut down to the one below it, so the top alone is the clip in force, and a
// pop brings back the outer area without computing it again.
void Canvas::PushClip(const Rect& area) {
    SDL_Rect next = Snapped(area);
    if (!clips_.empty()) {
        SDL_Rect both{};
        if (!SDL_IntersectRect(&clips_.back(), &next, &both))
            both = SDL_Rect{0, 0, 0, 0};
        next = both;
    }
    clips_.push_back(next);
    ApplyClip();
}

void Canvas::PopClip() {
    if (!clips_.empty())
        clips_.pop_back();
    ApplyClip();
}

void Canvas::ApplyClip() {
    if (!renderer_)
        return;
    if (clips_.empty()) {
        clippedAway_ = false;
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // SDL reads an empty clip rectangle as "no clipping", so an empty area is kept here instead.
    const SDL_Rect& area = clips_.back();
    // While this flag is set the renderer keeps its earlier clip rectangle, so a drawing method
    // must test the flag before it draws.
    clippedAway_ = area.w <= 0 || area.h <= 0;
    if (!clippedAway_)
        SDL_RenderSetClipRect(renderer_, &area);
}

void Canvas::UseColor(const Color& color) {
    const SDL_Color c = ToSdl(color);
    // An opaque colour simply replaces the pixels, which spares the blending.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
}

void Canvas::FillRect(const Rect& area, const Color& color) {
    if (!renderer_ || clippedAway_ || color.a <= 0.f)
        return;
    const SDL_Rect snapped = Snapped(area);
    if (snapped.w <= 0 || snapped.h <= 0)
        return;
    const Color32 bytes(color);
    if (bytes.a == 255) {
        FillOpaque(std::span(&snapped, 1), bytes);
        return;
    }
    UseColor(color);
    SDL_RenderFillRect(renderer_, &snapped);
}

void Canvas::FillRoundedRect(const Rect& area, float radius, const Color& color) {
    if (!renderer_ || clippedAway_ || color.a <= 0.f)
        return;
    const SDL_Rect box = Snapped(area);
    // The radius is at most half the shorter side, so the upper and lower ends cannot overlap.
    const int r = std::clamp(static_cast<int>(std::lround(radius)), 0, std::min(box.w, box.h) / 2);
    if (box.w <= 0 || box.h <= 0)
        return;
    // Rows of the rounded ends and one block between them, none overlapping another, so that a
    // translucent colour is blended once per pixel.
    std::vector<SDL_Rect> rows;
    rows.reserve(static_cast<std::size_t>(2 * r + 1));
    for (int i = 0; i < r; ++i) {
        // The distance from the arc's centre to the middle of the row gives the inset by
        // Pythagoras. For r = 4 the outermost row has dy = 3.5 and half = 1.94, so it is inset by
        // 2 pixels; the innermost has dy = 0.5 and is not inset.
        const float dy = static_cast<float>(r) - (static_cast<float>(i) + 0.5f);
        const float half = std::sqrt(std::max(0.f, static_cast<float>(r * r) - dy * dy));
        const int inset = static_cast<int>(std::lround(static_cast<float>(r) - half));
        rows.push_back(SDL_Rect{box.x + inset, box.y + i, box.w - 2 * inset, 1});
        rows.push_back(SDL_Rect{box.x + inset, box.y + box.h - 1 - i, box.w - 2 * inset, 1});
    }
    // Nothing is left between the ends when the height is exactly twice the radius, such as 8 with
    // r = 4.
    if (box.h - 2 * r > 0)
        rows.push_back(SDL_Rect{box.x, box.y + r, box.w, box.h - 2 * r});
    const Color32 bytes(color);
    if (bytes.a == 255) {
        FillOpaque(rows, bytes);
        return;
    }
    UseColor(color);
    SDL_RenderFillRects(renderer_, rows.data(), static_cast<int>(rows.size()));
}

void Canvas::FillFan(const Vector2& centre, std::span<const Vector2> rim, const Color& color) {
    if (!renderer_ || clippedAway_ || rim.size() < 2 || color.a <= 0.f)
        return;
    const SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve((rim.size() - 1) * 3);
    // The rim is not closed here: four points give three triangles, and a full circle must repeat
    // its first point at the end.
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
        vertices.push_back(Vertex(centre, c));
        vertices.push_back(Vertex(rim[i], c));
        vertices.push_back(Vertex(rim[i + 1], c));
    }
    // Triangles without a texture take their colour from the vertices but their blend mode from
    // the renderer, so it must be set here.
    UseColor(color);
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void Canvas::DrawPolyline(std::span<const Vector2> points, const Color& color, float width, bool closed) {
    if (!renderer_ || clippedAway_ || points.size() < 2 || color.a <= 0.f)
        return;
    UseColor(color);
    // SDL draws one-pixel lines fast when they come as one strip; a wider line is the same strip
    // drawn again one pixel to the right and one down, and so on.
    const int passes = std::max(1, static_cast<int>(std::lround(width)));
    std::vector<SDL_FPoint> strip(points.size() + (closed ? 1 : 0));
    for (int dx = 0; dx < passes; ++dx) {
        for (int dy = 0; dy < passes; ++dy) {
            // Shifts go along one axis at a time: width 3 draws five strips, at (0,0), (0,1),
            // (0,2), (1,0) and (2,0), instead of nine.
            if (dx != 0 && dy != 0)
                continue;
            for (std::size_t i = 0; i < points.size(); ++i)
                strip[i] =
                    SDL_FPoint{points[i].x + static_cast<float>(dx), points[i].y + static_cast<float>(dy)};
            if (closed)
                strip.back() = strip.front();
            SDL_RenderDrawLinesF(renderer_, strip.data(), static_cast<int>(strip.size()));
        }
    }
}

SDL_Texture* Canvas::TextureFor(const std::shared_ptr<const Picture>& picture) {
    auto found = pictures_.find(picture.get());
    // The key is only an address, which a new picture may get after an old one is freed. Comparing
    // the locked pointer tells them apart, since an expired entry yields null.
    if (found != pictures_.end() && found->second.picture.lock() == picture) {
        found->second.lastUsed = frame_;
        return found->second.texture.get();
    }
    const bool alpha = picture->format() == PictureFormat::RGBA32;
    // SDL only reads these bytes.
    auto* pixels = const_cast<std::uint8_t*>(picture->data().data());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels, picture->width(), picture->height(), picture->bytesPerPixel() * 8,
        picture->width() * picture->bytesPerPixel(), alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    // The texture gets its own copy of the pixels, so the surface can go right away, and later
    // changes to the picture's bytes do not show in a cached texture.
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (surface)
        SDL_FreeSurface(surface);
    // A failure is not cached, so the next draw tries again.
    if (!texture)
        return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    PictureTexture& entry = pictures_[picture.get()];
    entry.picture = picture;
    entry.texture.reset(texture);
    entry.lastUsed = frame_;
    return texture;
}

void Canvas::DrawPicture(const std::shared_ptr<const Picture>& picture, const std::array<Vector2, 4>& corners,
                         const Color& tint) {
    if (!renderer_ || clippedAway_ || !picture || picture->empty() || tint.a <= 0.f)
        return;
    SDL_Texture* texture = TextureFor(picture);
    if (!texture)
        return;
    const SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // An unrotated, unmirrored picture takes the plain copy, snapped to whole pixels like the
    // rectangles. Other quadrilaterals are drawn as two triangles that share the diagonal from
    // corner 0 to corner 2.
    const bool upright = corners[0].y == corners[1].y && corners[0].x == corners[3].x &&
                         corners[0].x < corners[1].x && corners[0].y < corners[3].y;
    if (upright) {
        const SDL_Rect at = Snapped(Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y));
        SDL_RenderCopy(renderer_, texture, nullptr, &at);
        return;
    }
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex v[4] = {Vertex(corners[0], white, {0, 0}), Vertex(corners[1], white, {1, 0}),
                             Vertex(corners[2], white, {1, 1}), Vertex(corners[3], white, {0, 1})};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
}

void Canvas::DrawText(const TextImage& image, const Vector2& topLeft, float alpha) {
    if (!renderer_ || clippedAway_ || !image.texture || alpha <= 0.f)
        return;
    // The alpha stays on the texture after the call, so it is set again for each draw.
    SDL_SetTextureAlphaMod(image.texture, ToSdl(Color(1, 1, 1, alpha)).a);
    // Only the position is rounded; the size is the image's own, so the glyphs are not resampled.
    const SDL_Rect at{static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
                      image.width, image.height};
    SDL_RenderCopy(renderer_, image.texture, nullptr, &at);
}

void Canvas::EndFrame() {
    // Queued draws must reach the pixels before the textures they use can be dropped below.
    if (renderer_)
        SDL_RenderFlush(renderer_);
    text_->EndFrame();
    const long long frame = frame_;
    // A texture last used in frame 10 goes at the end of frame 130; one whose picture no longer
    // exists goes at the next frame end.
    std::erase_if(pictures_, [frame](const auto& item) {
        return item.second.picture.expired() || frame - item.second.lastUsed >= kKeepPictureFrames;
    });
    ++frame_;
}

}  // namespace engine
