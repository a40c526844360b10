// One frame of the device link per machine kind with the simulated plug-in installed: the
// machine's reader plus its statistics step (a few dozen plug-in calls). Reported per frame; the
// rowing frame also with the debug overlay shown, which adds building the debug text.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Templates.h"
#include "engine/host/HostBridge.h"
#include "standins/plugin/SimulatedPlugin.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

enum class Machine { Rowing, Bicycle, Ski };

// A fresh engine with the simulated machine bound and moving, as a training screen finds it.
std::shared_ptr<standins::SimulatedPlugin> BindMachine(Machine machine, bool overlayShown) {
    engine::Loop::Reset();
    KelvoGlobal::ResetToDefaults();
    KelvoDeviceAndroid::ResetToDefaults();
    auto plugin = std::make_shared<standins::SimulatedPlugin>();
    plugin->record().SetKeepCalls(false);
    engine::HostBridge::Install(plugin);
    KelvoDeviceAndroid::RegisterTemplate();
    engine::Templates::Instantiate(KelvoDeviceAndroid::kObjectName)
        ->GetComponent<KelvoDeviceAndroid>()
        ->showgui = overlayShown;
    KelvoDeviceAndroid::ConnectDevice(KelvoDeviceAndroid::HardwareType::BLE);
    const char* address = machine == Machine::Rowing    ? "C4:7F:51:00:00:01"
                          : machine == Machine::Bicycle ? "C4:7F:51:00:00:02"
                                                        : "C4:7F:51:00:00:04";
    KelvoDeviceAndroid::ConnectBluetoothDevice(address);
    for (int frame = 0; frame < 120; ++frame) engine::Loop::Step(kFrame);
    KelvoDeviceAndroid::GetConnect();
    KelvoDeviceAndroid::KelvoDataInit();
    plugin->rowing().SetStrokeRate(24);
    plugin->bicycle().SetWheelSpeed(8);
    plugin->ski().SetCadence(80);
    return plugin;
}

void RunFrames(benchmark::State& state, Machine machine, void (*reader)(), bool overlayShown = false) {
    const auto plugin = BindMachine(machine, overlayShown);
    if (!KelvoGlobal::connect)
        state.SkipWithError("the simulated machine did not connect");
    for (auto _ : state) {
        plugin->Advance(kFrame);  // the machine moves on by one frame; the engine's frame time stays 1/60 s
        reader();
        KelvoDeviceAndroid::CalculateStatistics();
        benchmark::DoNotOptimize(KelvoGlobal::playerStatistics.Distance);
        // Keep the speed list at a workout's size rather than the benchmark's.
        if (KelvoGlobal::speedlist.size() > 100000)
            KelvoGlobal::speedlist.clear();
    }
    state.counters["ns_per_frame"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::HostBridge::Uninstall();
    KelvoDeviceAndroid::ResetToDefaults();
    engine::Loop::Reset();
}

void BM_RowingFrame(benchmark::State& state) {
    RunFrames(state, Machine::Rowing, &KelvoDeviceAndroid::GetRowingData);
}
void BM_BicycleFrame(benchmark::State& state) {
    RunFrames(state, Machine::Bicycle, &KelvoDeviceAndroid::GetBicycleData);
}
void BM_SkiFrame(benchmark::State& state) {
    RunFrames(state, Machine::Ski, &KelvoDeviceAndroid::GetSkiMachineData);
}
void BM_RowingFrameOverlayShown(benchmark::State& state) {
    RunFrames(state, Machine::Rowing, &KelvoDeviceAndroid::GetRowingData, true);
}

}  // namespace

BENCHMARK(BM_RowingFrame)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_BicycleFrame)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_SkiFrame)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_RowingFrameOverlayShown)->Unit(benchmark::kNanosecond);
