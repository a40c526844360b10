// One frame of a city sightseeing scene, headless, in microseconds: the race controller, four
// riders moving on the road loop on their character controllers with their eight wheel sensors,
// the waypoint and landmark zones, the ranking, the display and the landmark description typing
// out. The user rides at 30 km/h from the digit keys; the computer riders draw their paces as in
// a race. Budget: under 1 ms a frame.

#include <benchmark/benchmark.h>

#include "device/KelvoGlobal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "games/common/KitScenes.h"
#include "games/solo/citycycling/CSBikePlayer.h"
#include "games/solo/citycycling/CSGameControl.h"
#include "games/solo/citycycling/CSGameUIControl.h"
#include "games/solo/citycycling/CityScenes.h"

namespace {

using citycycling::CSGameControl;

// Keeps the race running: riders that came near the finish start their count again.
void KeepRacing() {
    for (const auto& rider : CSGameControl::Instance->playerControls)
        if (rider->distance > 4000)
            rider->distance = 0;
}

void BM_CityFrame(benchmark::State& state) {
    engine::Loop::Reset();
    engine::Random::InitState(7);
    engine::Screen::SetResolution(1920, 1080);
    gamekit::Register();
    citycycling::Register();
    engine::SceneManager::LoadSceneImmediately(citycycling::CityScenes::cities[0]);
    KelvoGlobal::playerSpeed = 3;
    engine::Loop::StepFor(2.f);
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 600 == 0)  // a landmark every ten seconds, typing for most of them
            citycycling::CSGameUIControl::Instance->ShowBuildingIntroduce("BJ", (frame / 600) % 4);
        engine::Loop::Step(1.f / 60.f);
        KeepRacing();
    }
    engine::Loop::Reset();
}

}  // namespace

BENCHMARK(BM_CityFrame)->Unit(benchmark::kMicrosecond);
