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
    Hook();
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
    renderer_.Render();
    if (!window_)
        return;
    const Picture* footer = nullptr;
    if (footerPainter_ && window_->footerHeight() > 0) {
        footer_.Resize(window_->width(), window_->footerHeight());
        footerPainter_(footer_);
        footer_.EndFrame();
        footer = footer_.picture().get();
    }
    window_->Present(*renderer_.frame(), footer);
    TakeEvents();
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
    const std::vector<std::uint8_t> png = ScreenCapture::ReadScreen(PictureFormat::RGB24).EncodeToPNG();
    if (png.empty() || !Files::WriteAtomically(
                           path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()))) {
        Log::Error("render", "screenshot: cannot write " + path);
        return false;
    }
    Log::Info("render", "Screenshot saved: " + path);
    return true;
}

}  // namespace engine
