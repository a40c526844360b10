#pragma once
// The desktop front end of the engine: draws every frame of the loop (after the overlay pass, so
// the frame is complete when end-of-frame routines read the screen back), shows it in a window
// when there is one, and turns the window's mouse, keys and typing into the engine's input for
// the next frame. Without a window it only draws, off screen, for screenshots and tests. While it
// lives, the screen has the design size turned by the screen's orientation (see ScreenFormat).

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
    std::string windowTitle = "PelmarSports";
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

    void SetKeyListener(InputMapper::KeyListener listener) { input_.SetKeyListener(std::move(listener)); }
    // Draws the footer strip (window width by footerHeight) every frame.
    void SetFooterPainter(std::function<void(Canvas&)> paint) { footerPainter_ = std::move(paint); }

    // Writes the screen as read back (what the share captures see) as a PNG file.
    [[nodiscard]] bool SaveScreenshot(const std::string& path) const;

private:
    FrontEnd(const FrontEndSettings& settings, std::unique_ptr<Window> window);
    void Hook();
    void OnFrame();
    void TakeEvents();

    FontLibrary fonts_;
    ScreenFormat format_;
    FrameRenderer renderer_;
    std::unique_ptr<Window> window_;
    InputMapper input_;
    Canvas footer_;
    std::function<void(Canvas&)> footerPainter_;
    int system_ = 0;
};

}  // namespace engine
