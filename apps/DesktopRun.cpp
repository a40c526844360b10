/*
 * Sets up how a run is shown, trying three ways in turn: a window, drawing off screen for a
 * screenshot, and a bare screen format with no drawing. The constructor settles on one of them,
 * and Finish later saves the picture from whichever front end exists.
 */
#include "apps/DesktopRun.h"

#include <string>

#include "apps/Product.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

DesktopRun::DesktopRun(const RunnerOptions& options, standins::SimulatedPlugin& plugin)
    : options_(options), controls_(plugin), strip_(plugin, controls_) {
    // The application starts upright, as on a phone; its scenes turn the screen as they need.
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    std::string error;
    if (!options_.headless) {
        frontEnd_ = engine::FrontEnd::Create(Settings(true), error);
        if (!frontEnd_)
            engine::Log::Info("pelmar", "running headless: " + error);
    }
    // Reached both with --headless and when the window could not be opened. If this fails too, the
    // run goes on without a front end and Finish returns false.
    if (!frontEnd_ && !options_.screenshotFile.empty())
        frontEnd_ = engine::FrontEnd::Create(Settings(false), error);
    if (!frontEnd_) {
        headlessScreen_ = std::make_unique<engine::ScreenFormat>(kDesignShortSide, kDesignLongSide);
        return;
    }
    if (frontEnd_->hasWindow()) {
        // These callbacks hold `this`, so the object must stay where it is while the front end may
        // call them. `frontEnd_` is declared after `controls_` and `strip_` and is therefore
        // destroyed before them.
        frontEnd_->SetKeyListener([this](SDL_Keycode key, Uint16 modifiers, bool down) {
            return controls_.OnKey(key, modifiers, down);
        });
        frontEnd_->SetFooterPainter(
            [this](engine::Canvas& canvas) { strip_.Paint(canvas); },
            [this](engine::TextPainter& text, int width) { return strip_.HeightFor(text, width); });
    }
}

engine::FrontEndSettings DesktopRun::Settings(bool window) const {
    engine::FrontEndSettings settings;
    if (!options_.fontPath.empty())
        settings.fontPath = options_.fontPath;
    settings.designShortSide = kDesignShortSide;
    settings.designLongSide = kDesignLongSide;
    settings.openWindow = window;
    settings.windowTitle = Product::kWindowTitle;
    return settings;
}

bool DesktopRun::Finish() const {
    if (options_.screenshotFile.empty())
        return true;
    return frontEnd_ && frontEnd_->SaveScreenshot(options_.screenshotFile);
}
