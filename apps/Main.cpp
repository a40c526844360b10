// pelmar: registers the application's scenes, loads "AppScene" and runs the frame loop until the
// application quits (or the given number of frames has run), in a window when there is a display.

#include <csignal>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/state/AppGlobal.h"
#include "apps/DesktopRun.h"
#include "apps/Product.h"
#include "apps/RunnerOptions.h"
#include "apps/scenes/SceneRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/host/HostBridge.h"
#include "standins/plugin/SimulatedPlugin.h"

namespace {

volatile std::sig_atomic_t stopSignal = 0;

void OnStopSignal(int) {
    stopSignal = 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = ParseRunnerOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "pelmar: " << error << "\n" << RunnerUsage();
        return 2;
    }
    engine::Application::Configure({Product::kName, Product::kVersion});
    if (!options->dataFolder.empty())
        engine::Application::SetPersistentDataPath(options->dataFolder);
    // The application state starts from the data folder's settings file (application key, back end).
    AppGlobal::ResetToDefaults();
    // A desktop has no device plug-in of its own: the simulated machines stand in for it.
    auto plugin = std::make_shared<standins::SimulatedPlugin>();
    plugin->messaging().SetPhotoToPick(options->photoFile);
    engine::HostBridge::Install(plugin);
    DesktopRun desktop(*options, *plugin);

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    engine::Loop::AddSystem(engine::FramePhase::FrameStart, [] {
        if (stopSignal)
            engine::Application::Quit();
    });

    RegisterApplicationScenes();
    if (!engine::SceneManager::LoadSceneImmediately("AppScene"))
        return 1;
    engine::Loop::Run({.framesPerSecond = 60, .maxFrames = options->frames});
    return desktop.Finish() ? 0 : 1;
}
