#pragma once
// The desktop front end of the engine: draws every frame of the loop (after the overlay pass, so
// the frame is complete when end-of-frame routines read the screen back), shows it in a window
// when there is one, and turns the window's mouse, wheel, keys, typing and game controllers into
// the engine's input for the next frame. With a window the frame is drawn at the window's pixel
// size (texts sharp at the size they are seen); without one it is drawn off screen at the screen's
// size, for screenshots and tests. While it lives, the screen has the design size turned by the
// screen's orientation (see ScreenFormat).

#include <functional>
#include <memory>
#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/InputMapper.h"
#include "engine/render/ScreenFormat.h"
#include "engine/render/Window.h"

namespace engine {

struct FrontEndSettings {
    std::string fontPath = FontLibrary::kDefaultPath;
    int designShortSide = 1080;
    int designLongSide = 1920;
    bool openWindow = true;
    std::string windowTitle;
    int footerHeight = 0;  // window pixels under the frame, drawn by the footer painter
};

class FrontEnd {
public:
    // With openWindow, none (and the reason) when no window can be opened.
    [[nodiscard]] static std::unique_ptr<FrontEnd> Create(const FrontEndSettings& settings,
                                                          std::string& error);
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    [[nodiscard]] bool hasWindow() const { return window_ != nullptr; }
    // None without a window.
    [[nodiscard]] Window* window() const { return window_.get(); }
    [[nodiscard]] FrameRenderer& renderer() { return renderer_; }
    [[nodiscard]] FontLibrary& fonts() { return fonts_; }

    // Window pixels that a footer needs at a window width, its texts measured with `text`.
    using FooterHeight = std::function<int(TextPainter& text, int width)>;

    void SetKeyListener(InputMapper::KeyListener listener) { input_.SetKeyListener(std::move(listener)); }
    // Draws the footer strip (window width by its height) every frame. With `heightFor` the strip
    // takes the height it asks for at the window's width, frame by frame, so that its texts fit
    // whatever the window's size; without, it keeps the settings' footerHeight.
    void SetFooterPainter(std::function<void(Canvas&)> paint, FooterHeight heightFor = {});

    // Writes the last frame as drawn (at the window's pixel size when there is a window) as a PNG
    // file.
    [[nodiscard]] bool SaveScreenshot(const std::string& path) const;

private:
    FrontEnd(const FrontEndSettings& settings, std::unique_ptr<Window> window);
    void Hook();
    void OnFrame();
    // The footer of this frame at the window's width; none without a painter.
    [[nodiscard]] const Picture* PaintFooter();
    void TakeEvents();

    FontLibrary fonts_;
    ScreenFormat format_;
    FrameRenderer renderer_;
    std::unique_ptr<Window> window_;
    InputMapper input_;
    Canvas footer_;
    std::function<void(Canvas&)> footerPainter_;
    FooterHeight footerHeight_;
    int system_ = 0;
};

}  // namespace engine
