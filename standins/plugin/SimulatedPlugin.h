#pragma once
// The simulated device plug-in: answers every host method the device link calls, from a model of
// the machines, the heart-rate band, the tension scale and the messaging service that a test or a
// front end drives. Installed as the process's host plug-in:
//
//   auto plugin = std::make_shared<standins::SimulatedPlugin>();
//   engine::HostBridge::Install(plugin);
//   plugin->rowing().SetStrokeRate(24);
//
// With the engine clock (the default) the model advances, on each call, by the engine's unscaled
// time since the previous call, so stepping the loop with a fixed frame time is deterministic.
// With the manual clock it advances only through Advance.

#include <span>
#include <string>
#include <string_view>

#include "engine/host/HostPlugin.h"
#include "standins/plugin/SimBicycle.h"
#include "standins/plugin/SimCallRecord.h"
#include "standins/plugin/SimDeviceLink.h"
#include "standins/plugin/SimHeartRateBand.h"
#include "standins/plugin/SimKeys.h"
#include "standins/plugin/SimMessaging.h"
#include "standins/plugin/SimRowingMachine.h"
#include "standins/plugin/SimSkiMachine.h"
#include "standins/plugin/SimTensionScale.h"

namespace standins {

class SimulatedPlugin : public engine::HostPlugin {
public:
    enum class Clock { Engine, Manual };

    explicit SimulatedPlugin(Clock clock = Clock::Engine);

    engine::HostAnswer Call(std::string_view method, std::span<const engine::HostArg> args) override;
    void Advance(double seconds);

    [[nodiscard]] SimDeviceLink& link() { return link_; }
    [[nodiscard]] SimRowingMachine& rowing() { return rowing_; }
    [[nodiscard]] SimBicycle& bicycle() { return bicycle_; }
    [[nodiscard]] SimSkiMachine& ski() { return ski_; }
    [[nodiscard]] SimKeys& keys() { return keys_; }
    [[nodiscard]] SimHeartRateBand& band() { return band_; }
    [[nodiscard]] SimTensionScale& scale() { return scale_; }
    [[nodiscard]] SimMessaging& messaging() { return messaging_; }
    [[nodiscard]] SimCallRecord& record() { return record_; }
    [[nodiscard]] const SimCallRecord& record() const { return record_; }

    // What the plug-in shows on its own: the permission request, the soft keyboard, its floating
    // data window, the connect view, the band dialog, the last shared picture.
    [[nodiscard]] int permissionChecks() const { return permissionChecks_; }
    [[nodiscard]] bool floatWindowShown() const { return floatWindowShown_; }
    [[nodiscard]] bool connectViewHidden() const { return connectViewHidden_; }
    [[nodiscard]] const std::string& lastSharedImage() const { return lastSharedImage_; }

    // Simulated seconds since the plug-in was made.
    [[nodiscard]] double now() const { return now_; }

private:
    using Args = std::span<const engine::HostArg>;
    struct Method;

    void SyncWithEngineClock();
    [[nodiscard]] bool Connected(SimMachineKind kind) const;
    [[nodiscard]] std::string InfoText() const;
    [[nodiscard]] std::string DeviceDataText() const;
    [[nodiscard]] static const Method* FindMethod(std::string_view name);

    Clock clock_;
    double now_ = 0;
    double lastEngineTime_ = 0;
    SimDeviceLink link_;
    SimRowingMachine rowing_;
    SimBicycle bicycle_;
    SimSkiMachine ski_;
    SimKeys keys_;
    SimHeartRateBand band_;
    SimTensionScale scale_;
    SimMessaging messaging_;
    SimCallRecord record_;
    int permissionChecks_ = 0;
    bool floatWindowShown_ = false;
    bool connectViewHidden_ = false;
    std::string lastSharedImage_;
};

}  // namespace standins
