/*
 * Opens a resizable SDL window and shows finished pictures in it: the frame scaled evenly and
 * centred over a border colour, with an optional footer strip at the bottom. Scale and viewport
 * are worked out afresh from the window's current size, the frame size and the footer height, so a
 * resize by the user needs no bookkeeping. Present and the two point conversions share them, which
 * keeps pointer positions in line with the picture.
 */
#include "engine/render/Window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr SDL_Color kBorderColor{16, 16, 18, 255};

// SDL falls back to video drivers that show nothing (offscreen, dummy) when no desktop is there;
// those count as a display only when asked for by name, as the tests and CI do.
bool DriverAskedFor() {
    return std::getenv("SDL_VIDEODRIVER") != nullptr;
}

bool DesktopThere() {
    return DriverAskedFor() || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

bool ShowsNothing(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

}  // namespace

// Each failure undoes the steps before it, fills error and returns null; on success the Window
// owns the window, the renderer and its hold on the video subsystem.
std::unique_ptr<Window> Window::Open(const Settings& settings, int frameWidth, int frameHeight,
                                     std::string& error) {
    if (!DesktopThere()) {
        error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    if (ShowsNothing(SDL_GetCurrentVideoDriver()) && !DriverAskedFor()) {
        error = std::string("no display: SDL found only its ") + SDL_GetCurrentVideoDriver() + " driver";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // No window exists yet, so display 0 is assumed; the constructor fits again for the display
    // the window landed on.
    const SDL_Point size = FittedSize(settings, 0, frameWidth, frameHeight);
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.x, size.y, SDL_WINDOW_RESIZABLE);
    // A driver that shows nothing gets the software renderer at once: trying the GPU ones would
    // load graphics libraries only to draw into nowhere.
    const Uint32 flags = ShowsNothing(SDL_GetCurrentVideoDriver()) ? SDL_RENDERER_SOFTWARE : 0;
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, flags) : nullptr;
    if (window && !renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        // Read before the clean-up, whose SDL calls could replace the message.
        error = std::string("cannot open a window: ") + SDL_GetError();
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<Window>(new Window(settings, window, renderer, frameWidth, frameHeight));
}

Window::Window(const Settings& settings, SDL_Window* window, SDL_Renderer* renderer, int frameWidth,
               int frameHeight)
    : settings_(settings),
      footerHeight_(std::max(0, settings.footerHeight)),
      window_(window),
      renderer_(renderer) {
    SDL_SetWindowMinimumSize(window_, std::max(1, settings_.minimumWidth),
                             std::max(1, settings_.minimumHeight));
    FitTo(frameWidth, frameHeight);
}

Window::~Window() {
    // SDL destroys a renderer's textures along with it, so these must be freed first.
    frame_.texture.reset();
    footer_.texture.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Scales the frame evenly to a share of the display and adds the footer unscaled. Frame 1280 by
// 720, footer 40, share 0.8 on 1920 by 1080: the width allows 1.2, the height (864 - 40) / 720 =
// 1.144, so the window gets 1465 by 864.
SDL_Point Window::FittedSize(const Settings& settings, int display, int frameWidth, int frameHeight) {
    const int footer = std::max(0, settings.footerHeight);
    frameWidth = std::max(1, frameWidth);
    frameHeight = std::max(1, frameHeight);
    SDL_Rect usable{0, 0, frameWidth, frameHeight + footer};
    if (SDL_GetDisplayUsableBounds(std::max(0, display), &usable) != 0)
        usable = SDL_Rect{0, 0, frameWidth, frameHeight + footer};
    const float share = std::clamp(settings.displayShare, 0.1f, 1.f);
    // The floor of 0.05 catches a footer taller than the display's share, which would make the
    // scale negative.
    const float scale =
        std::max(0.05f, std::min(share * static_cast<float>(usable.w) / static_cast<float>(frameWidth),
                                 (share * static_cast<float>(usable.h) - static_cast<float>(footer)) /
                                     static_cast<float>(frameHeight)));
    return SDL_Point{
        std::max(1, static_cast<int>(std::lround(static_cast<float>(frameWidth) * scale))),
        std::max(1, static_cast<int>(std::lround(static_cast<float>(frameHeight) * scale))) + footer};
}

void Window::FitTo(int frameWidth, int frameHeight) {
    frameWidth_ = std::max(1, frameWidth);
    frameHeight_ = std::max(1, frameHeight);
    // SetFooterHeight may have changed the height since, so the current one replaces that of the
    // settings.
    Settings now = settings_;
    now.footerHeight = footerHeight_;
    const SDL_Point size = FittedSize(now, SDL_GetWindowDisplayIndex(window_), frameWidth_, frameHeight_);
    SDL_SetWindowSize(window_, size.x, size.y);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void Window::SetFrameSize(int frameWidth, int frameHeight) {
    // Compares raised values, as the stored ones are at least 1; fitting only on a change leaves a
    // size the user dragged alone.
    if (std::max(1, frameWidth) != frameWidth_ || std::max(1, frameHeight) != frameHeight_)
        FitTo(frameWidth, frameHeight);
}

void Window::SetFooterHeight(int height) {
    // At most half the window, so the frame keeps room; the window itself is not resized.
    footerHeight_ = std::clamp(height, 0, this->height() / 2);
}

int Window::width() const {
    int width = 0;
    SDL_GetWindowSize(window_, &width, nullptr);
    return width;
}

int Window::height() const {
    int height = 0;
    SDL_GetWindowSize(window_, nullptr, &height);
    return height;
}

float Window::scale() const {
    // Both sides are kept at 1 or more, so the scale stays positive and ToScreen can divide by it.
    const float areaHeight = static_cast<float>(std::max(1, height() - footerHeight_));
    return std::min(static_cast<float>(std::max(1, width())) / static_cast<float>(frameWidth_),
                    areaHeight / static_cast<float>(frameHeight_));
}

// A 1280 by 720 frame in a 1000 by 800 window with a footer of 50 has scale 0.78125 and lands at
// (0, 93), 1000 by 563, with borders above and below.
SDL_Rect Window::viewport() const {
    const float scale = this->scale();
    const int w = static_cast<int>(std::lround(static_cast<float>(frameWidth_) * scale));
    const int h = static_cast<int>(std::lround(static_cast<float>(frameHeight_) * scale));
    const int areaHeight = std::max(1, height() - footerHeight_);
    return SDL_Rect{(width() - w) / 2, (areaHeight - h) / 2, w, h};
}

// Undoes the viewport's shift and scale, then flips y, as screen points count up from the bottom.
// Nothing is clamped: a point left of the picture gives a negative x.
Vector2 Window::ToScreen(float windowX, float windowY) const {
    const SDL_Rect area = viewport();
    const float scale = this->scale();
    const float x = (windowX - static_cast<float>(area.x)) / scale;
    const float y = (windowY - static_cast<float>(area.y)) / scale;
    return Vector2(x, static_cast<float>(frameHeight_) - y);
}

Vector2 Window::FromScreen(const Vector2& screenPoint) const {
    const SDL_Rect area = viewport();
    const float scale = this->scale();
    return Vector2(static_cast<float>(area.x) + screenPoint.x * scale,
                   static_cast<float>(area.y) + (static_cast<float>(frameHeight_) - screenPoint.y) * scale);
}

SDL_Texture* Window::Upload(Streamed& target, const Picture& picture) {
    if (picture.empty() || picture.format() != PictureFormat::RGBA32)
        return nullptr;
    // The texture is reused while the size stays; after a failed creation it is null, so the next
    // call tries again.
    if (!target.texture || target.width != picture.width() || target.height != picture.height()) {
        target.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                               picture.width(), picture.height()));
        target.width = picture.width();
        target.height = picture.height();
        if (!target.texture) {
            Log::Error("render", std::string("window: no texture for the frame: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureScaleMode(target.texture.get(), SDL_ScaleModeLinear);
    }
    // The pitch is four bytes a pixel, so the picture's rows must follow each other without
    // padding.
    SDL_UpdateTexture(target.texture.get(), nullptr, picture.data().data(), picture.width() * 4);
    return target.texture.get();
}

void Window::Present(const Picture& frame, const Picture* footer) {
    SDL_SetRenderDrawColor(renderer_, kBorderColor.r, kBorderColor.g, kBorderColor.b, kBorderColor.a);
    SDL_RenderClear(renderer_);
    if (SDL_Texture* texture = Upload(frame_, frame)) {
        const SDL_Rect area = viewport();
        SDL_RenderCopy(renderer_, texture, nullptr, &area);
    }
    if (footer && footerHeight_ > 0) {
        if (SDL_Texture* texture = Upload(footer_, *footer)) {
            // The footer keeps its own pixel size and is not stretched to the strip.
            const SDL_Rect strip{0, height() - footerHeight_, footer->width(), footer->height()};
            SDL_RenderCopy(renderer_, texture, nullptr, &strip);
        }
    }
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
