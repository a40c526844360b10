#pragma once
// How pelmar shows itself. With a display (and without --headless) it opens a window with the
// simulated machine at the keyboard and the machine's state in a strip under the application;
// otherwise it runs headless. With --screenshot every frame is drawn (off screen when there is no
// window) and the last one is written as a PNG file when the run ends. Either way the screen has
// the application's portrait design size, turned when a scene turns it.

#include <memory>

#include "apps/MachineControls.h"
#include "apps/MachineStatusStrip.h"
#include "apps/RunnerOptions.h"
#include "engine/render/FrontEnd.h"
#include "engine/render/ScreenFormat.h"
#include "standins/plugin/SimulatedPlugin.h"

class DesktopRun {
public:
    static constexpr int kDesignShortSide = 1080;
    static constexpr int kDesignLongSide = 1920;

    DesktopRun(const RunnerOptions& options, standins::SimulatedPlugin& plugin);

    [[nodiscard]] bool hasWindow() const { return frontEnd_ && frontEnd_->hasWindow(); }
    // None when the run is headless without a screenshot.
    [[nodiscard]] engine::FrontEnd* frontEnd() const { return frontEnd_.get(); }
    [[nodiscard]] const MachineControls& controls() const { return controls_; }
    // Writes the screenshot when one was asked for; false when it could not be written.
    [[nodiscard]] bool Finish() const;

private:
    [[nodiscard]] engine::FrontEndSettings Settings(bool window) const;

    RunnerOptions options_;
    MachineControls controls_;
    MachineStatusStrip strip_;
    std::unique_ptr<engine::FrontEnd> frontEnd_;
    std::unique_ptr<engine::ScreenFormat> headlessScreen_;
};
