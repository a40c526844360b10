#include "engine/render/FrontEnd.h"

#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/image/ScreenCapture.h"

namespace engine {

std::unique_ptr<FrontEnd> FrontEnd::Create(const FrontEndSettings& settings, std::string& error) {
    std::unique_ptr<Window> window;
    if (settings.openWindow) {
        // The window opens at the size the screen has for its orientation.
        const ScreenFormat::Size size =
            ScreenFormat::SizeFor(Screen::orientation(), settings.designShortSide, settings.designLongSide,
                                  ScreenFormat::Size{Screen::width(), Screen::height()});
        Window::Settings windowSettings;
        windowSettings.title = settings.windowTitle;
        windowSettings.footerHeight = settings.footerHeight;
        window = Window::Open(windowSettings, size.width, size.height, error);
        if (!window)
            return nullptr;
    }
    return std::unique_ptr<FrontEnd>(new FrontEnd(settings, std::move(window)));
}

FrontEnd::FrontEnd(const FrontEndSettings& settings, std::unique_ptr<Window> window)
    : fonts_(settings.fontPath),
      format_(settings.designShortSide, settings.designLongSide),
      renderer_(fonts_),
      window_(std::move(window)),
      input_([this](float x, float y) { return window_ ? window_->ToScreen(x, y) : Vector2(x, y); }),
      footer_(fonts_) {
    if (window_)
        input_.StartControllers();
    Hook();
}

void FrontEnd::SetFooterPainter(std::function<void(Canvas&)> paint, FooterHeight heightFor) {
    footerPainter_ = std::move(paint);
    footerHeight_ = std::move(heightFor);
    if (!window_ || !footerHeight_)
        return;
    // The window opens around the frame and the footer as tall as it asks to be at the window's
    // width; a refit changes the width, so a few rounds settle both.
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round) {
        const int height = footerHeight_(footer_.text(), window_->width());
        if (round > 0 && height == window_->footerHeight())
            break;
        window_->SetFooterHeight(height);
        window_->FitToDisplay();
    }
}

FrontEnd::~FrontEnd() {
    Loop::RemoveSystem(system_);
    ScreenCapture::SetFrameBuffer(nullptr);
}

void FrontEnd::Hook() {
    system_ = Loop::AddSystem(FramePhase::AfterOverlay, [this] { OnFrame(); });
}

void FrontEnd::OnFrame() {
    // Modules hook into the overlay phase on first use (the overlay's own pass ends there), so the
    // frame is drawn after every other system of the phase: the hook moves itself to the end.
    Loop::RemoveSystem(system_);
    Hook();
    if (!window_) {
        renderer_.Render();
        return;
    }
    // The footer takes its height first, since the frame gets what is left of the window.
    if (footerPainter_ && footerHeight_)
        window_->SetFooterHeight(footerHeight_(footer_.text(), window_->width()));
    window_->SetFrameSize(Screen::width(), Screen::height());
    renderer_.Render(window_->scale());
    window_->Present(*renderer_.frame(), PaintFooter());
    TakeEvents();
}

const Picture* FrontEnd::PaintFooter() {
    if (!footerPainter_ || window_->footerHeight() <= 0)
        return nullptr;
    footer_.Resize(window_->width(), window_->footerHeight());
    footerPainter_(footer_);
    footer_.EndFrame();
    return footer_.picture().get();
}

void FrontEnd::TakeEvents() {
    input_.BeginEvents();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
             event.window.windowID == window_->id())) {
            Application::Quit();
            continue;
        }
        input_.Handle(event);
    }
}

bool FrontEnd::SaveScreenshot(const std::string& path) const {
    const std::shared_ptr<const Picture> frame = renderer_.frame();
    const std::vector<std::uint8_t> png = frame ? frame->EncodeToPNG() : std::vector<std::uint8_t>{};
    if (png.empty() || !Files::WriteAtomically(
                           path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()))) {
        Log::Error("render", "screenshot: cannot write " + path);
        return false;
    }
    Log::Info("render", "Screenshot saved: " + path);
    return true;
}

}  // namespace engine
