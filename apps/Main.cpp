// pelmar: registers the application's scenes, loads "AppScene" and runs the frame loop until the
// application quits (or the given number of frames has run).

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "apps/RunnerOptions.h"
#include "apps/SceneRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"

namespace {

volatile std::sig_atomic_t stopSignal = 0;

void OnStopSignal(int) { stopSignal = 1; }

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = ParseRunnerOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "pelmar: " << error << "\n" << RunnerUsage();
        return 2;
    }
    if (!options->dataFolder.empty()) engine::Application::SetPersistentDataPath(options->dataFolder);
    if (!options->headless) engine::Log::Info("no window front end in this build; running headless");

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    engine::Loop::AddSystem(engine::FramePhase::FrameStart, [] {
        if (stopSignal) engine::Application::Quit();
    });

    RegisterApplicationScenes();
    if (!engine::SceneManager::LoadSceneImmediately("AppScene")) return 1;
    engine::Loop::Run({.framesPerSecond = 60, .maxFrames = options->frames});
    return 0;
}
