#pragma once
// The desktop window: shows each frame fitted to the window with the screen's shape kept, centred
// (letterboxed), and an optional footer strip of its own pixels under it. It opens at the largest
// size of the screen's shape that fits a share of the display's usable area and may be resized.
// Frames are best drawn at scale() pixels per screen point, which shows them pixel for pixel.
// Window points and screen points convert both ways, so the pointer lands where the frame shows.

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/image/Picture.h"
#include "engine/math/Vector2.h"

namespace engine {

class Window {
public:
    struct Settings {
        std::string title;
        int footerHeight = 0;  // window pixels under the frame, until SetFooterHeight
        // The window opens at this share of the display's usable area (its height, for a tall screen).
        float displayShare = 0.9f;
        // The user may not make the window smaller (a quarter of a phone's 1080 × 1920 each way, which
        // leaves room for a footer of several lines).
        int minimumWidth = 270;
        int minimumHeight = 480;
    };

    // Opens the window for a screen of that size; none, with the reason, when there is no display.
    [[nodiscard]] static std::unique_ptr<Window> Open(const Settings& settings, int frameWidth,
                                                      int frameHeight, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The size of the screen the frames show; a screen of another shape (turned) refits the window.
    void SetFrameSize(int frameWidth, int frameHeight);
    // Takes window pixels from the frame's area for the footer (at most half the window's height).
    void SetFooterHeight(int height);
    // Back to the size the window opens at, for the frame and the footer as they are now.
    void FitToDisplay() { FitTo(frameWidth_, frameHeight_); }
    // Shows the frame over the viewport (stretched, unless drawn at its size) and the footer.
    void Present(const Picture& frame, const Picture* footer);

    [[nodiscard]] Uint32 id() const { return SDL_GetWindowID(window_); }
    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
    [[nodiscard]] int footerHeight() const { return footerHeight_; }
    // Window pixels per screen point in the viewport.
    [[nodiscard]] float scale() const;
    // Where the frame shows, in window pixels.
    [[nodiscard]] SDL_Rect viewport() const;
    // A window point as a screen point (pixels of the frame, origin bottom left), and back.
    [[nodiscard]] Vector2 ToScreen(float windowX, float windowY) const;
    [[nodiscard]] Vector2 FromScreen(const Vector2& screenPoint) const;

private:
    struct DestroyTexture {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };
    // A streaming texture that takes a picture's pixels each frame.
    struct Streamed {
        std::unique_ptr<SDL_Texture, DestroyTexture> texture;
        int width = 0;
        int height = 0;
    };

    Window(const Settings& settings, SDL_Window* window, SDL_Renderer* renderer, int frameWidth,
           int frameHeight);
    // The window size that shows a frame whole on the display (footer included).
    [[nodiscard]] static SDL_Point FittedSize(const Settings& settings, int display, int frameWidth,
                                              int frameHeight);
    void FitTo(int frameWidth, int frameHeight);
    [[nodiscard]] SDL_Texture* Upload(Streamed& target, const Picture& picture);

    Settings settings_;
    int footerHeight_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    Streamed frame_;
    Streamed footer_;
};

}  // namespace engine
