#pragma once
// The desktop window: shows each frame (drawn at the screen's design size) scaled to fit the
// window with its shape kept, centred, and an optional footer strip of its own pixels under it.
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
        std::string title = "PelmarSports";
        int footerHeight = 0;  // window pixels under the frame
        // At most this share of the display's usable area (and never larger than the frame itself).
        float displayShare = 0.85f;
    };

    // Opens the window for frames of that size; none, with the reason, when there is no display.
    [[nodiscard]] static std::unique_ptr<Window> Open(const Settings& settings, int frameWidth,
                                                      int frameHeight, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // A frame of another shape (the screen turned) refits the window around it.
    void Present(const Picture& frame, const Picture* footer);

    [[nodiscard]] Uint32 id() const { return SDL_GetWindowID(window_); }
    [[nodiscard]] int width() const;
    [[nodiscard]] int footerHeight() const { return settings_.footerHeight; }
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
    [[nodiscard]] float Scale() const;

    Settings settings_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    Streamed frame_;
    Streamed footer_;
};

}  // namespace engine
