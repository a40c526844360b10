// One frame of the rowing target run, headless, with the simulated rowing machine bound and
// moving: the whole engine frame of the target scene during a work group (the machine reader and
// the statistics step, the live labels and the pace, the step sequencer with its bars and hint,
// the lane, the strip). The time per iteration is the time per frame, in microseconds; the budget
// is 20 µs.

#include <benchmark/benchmark.h>

#include <memory>

#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/host/HostBridge.h"
#include "games/common/CommonGlobal.h"
#include "standins/plugin/SimulatedPlugin.h"
#include "training/rowing/BTGlobal.h"
#include "training/rowing/RowingScenes.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kCountInFrames = 8 * 60;

// A fresh engine with the machine bound, rowing at 24 strokes a minute, and a target run of one
// long timed group counted in.
std::shared_ptr<standins::SimulatedPlugin> StartRun() {
    engine::Loop::Reset();
    auto plugin = std::make_shared<standins::SimulatedPlugin>();
    plugin->record().SetKeepCalls(false);
    engine::HostBridge::Install(plugin);
    KelvoDeviceAndroid::RegisterTemplate();
    engine::Templates::Instantiate(KelvoDeviceAndroid::kObjectName);
    KelvoDeviceAndroid::ConnectDevice(KelvoDeviceAndroid::HardwareType::BLE);
    KelvoDeviceAndroid::ConnectBluetoothDevice("C4:7F:51:00:00:01");
    for (int frame = 0; frame < 120; ++frame) engine::Loop::Step(kFrame);
    plugin->rowing().SetStrokeRate(24);
    rowing::Register();
    rowing::BTGlobal::targetList = {{"time", 1000}};
    engine::SceneManager::LoadSceneImmediately(rowing::RowingScenes::target);
    for (int frame = 0; frame < kCountInFrames; ++frame) engine::Loop::Step(kFrame);
    return plugin;
}

void BM_TargetRunFrame(benchmark::State& state) {
    const auto plugin = StartRun();
    if (!KelvoGlobal::connect || !gamekit::CommonGlobal::start)
        state.SkipWithError("the run did not start with the simulated machine connected");
    for (auto _ : state) engine::Loop::Step(kFrame);
    engine::HostBridge::Uninstall();
    engine::Loop::Reset();
}

}  // namespace

BENCHMARK(BM_TargetRunFrame)->Unit(benchmark::kMicrosecond);
