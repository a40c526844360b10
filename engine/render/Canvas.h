#pragma once
// A picture that the front end draws into: SDL's software renderer working straight on the
// pixels of an engine Picture, so the frame needs no copy before the screen read-back sees it.
// Canvas points are pixels from the top-left corner, y downward. A canvas may draw a screen at a
// scale (pixels per screen point: a window shows the screen at its own pixel size, so texts are
// drawn sharp at that size instead of being scaled afterwards); FromScreen and Scaled turn screen
// points into canvas pixels. Opaque rectangles are written straight into the pixels; everything
// else goes through the renderer, translucent colours blended.

#include <SDL.h>

#include <array>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/image/Picture.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextPainter.h"

namespace engine {

class FontLibrary;

class Canvas {
public:
    explicit Canvas(FontLibrary& fonts);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // A canvas for a screen of that size, drawn at `scale` pixels per screen point. A new (black)
    // picture when its pixel size changes; the same picture from frame to frame otherwise.
    void Resize(int screenWidth, int screenHeight, float scale = 1.f);
    // Pixels of the picture.
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] float scale() const { return scale_; }
    [[nodiscard]] std::shared_ptr<const Picture> picture() const { return picture_; }

    // A screen point (origin bottom left, y up) as a canvas point, and the same for a rectangle.
    [[nodiscard]] Vector2 FromScreen(const Vector2& screenPoint) const;
    [[nodiscard]] Rect FromScreen(const Rect& screenRect) const;
    // An area of the screen measured from its top left (y down, as the overlay's), in canvas pixels.
    [[nodiscard]] Rect Scaled(const Rect& topLeftArea) const;

    void Clear(const Color32& color);

    // Nested areas intersect; while the intersection is empty nothing is drawn.
    void PushClip(const Rect& area);
    void PopClip();
    [[nodiscard]] bool clippedAway() const { return clippedAway_; }

    void FillRect(const Rect& area, const Color& color);
    void FillRoundedRect(const Rect& area, float radius, const Color& color);
    // Triangles from the centre to each pair of neighbouring rim points (a pie, a convex shape).
    void FillFan(const Vector2& centre, std::span<const Vector2> rim, const Color& color);
    void DrawPolyline(std::span<const Vector2> points, const Color& color, float width, bool closed = false);
    // The picture stretched over a quadrilateral given as its top-left, top-right, bottom-right and
    // bottom-left corners, tinted.
    void DrawPicture(const std::shared_ptr<const Picture>& picture, const std::array<Vector2, 4>& corners,
                     const Color& tint);
    void DrawText(const TextImage& image, const Vector2& topLeft, float alpha);

    [[nodiscard]] TextPainter& text() { return *text_; }
    // Completes the picture, and drops what was not drawn for a while (texts, picture textures).
    void EndFrame();

private:
    struct DestroyTexture {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };
    struct PictureTexture {
        std::weak_ptr<const Picture> picture;
        std::unique_ptr<SDL_Texture, DestroyTexture> texture;
        long long lastUsed = 0;
    };

    void UseColor(const Color& color);
    // Writes opaque rectangles straight into the pixels, inside the clip area.
    void FillOpaque(std::span<const SDL_Rect> areas, const Color32& color);
    void ApplyClip();
    [[nodiscard]] SDL_Texture* TextureFor(const std::shared_ptr<const Picture>& picture);

    FontLibrary& fonts_;
    int width_ = 0;
    int height_ = 0;
    float scale_ = 1.f;
    float screenHeight_ = 0.f;
    std::shared_ptr<Picture> picture_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TextPainter> text_;
    std::vector<SDL_Rect> clips_;
    bool clippedAway_ = false;
    std::unordered_map<const Picture*, PictureTexture> pictures_;
    long long frame_ = 0;
};

}  // namespace engine
