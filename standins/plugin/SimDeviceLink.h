#pragma once
// The plug-in's Bluetooth side: the device service, a scan that finds the nearby machines one
// after another, binding to an address that succeeds or fails after a delay, and losing the link.
// The plug-in remembers the last bound machine (its kind and name) until its local data is cleared.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "standins/plugin/SimMachineKind.h"

namespace standins {

struct SimNearbyMachine {
    std::string name;
    std::string address;
    SimMachineKind kind = SimMachineKind::None;
    double foundAfter = 0;  // seconds into a scan
};

class SimDeviceLink {
public:
    SimDeviceLink();

    // A rowing machine, bicycles of both name lines, a ski machine and a treadmill, found within 2.5 s.
    [[nodiscard]] static std::vector<SimNearbyMachine> DefaultMachines();
    // Also empties the list of the running scan.
    void SetNearbyMachines(std::vector<SimNearbyMachine> machines);
    [[nodiscard]] const std::vector<SimNearbyMachine>& nearbyMachines() const { return nearby_; }
    void SetBindDelay(double seconds) { bindDelay_ = seconds; }
    // false: binding attempts fail (after the delay) until set back.
    void SetBindSucceeds(bool succeeds) { bindSucceeds_ = succeeds; }

    void StartService() { serviceStarted_ = true; }
    void StopService();
    void Scan(bool start);
    void Bind(const std::string& address);
    // The machine went away: the link drops; the binding is remembered.
    void LoseLink();
    // Forgets the remembered machine (and drops its link).
    void ClearBinding();
    void SetAutoScan(bool on) { autoScan_ = on; }
    void Advance(double seconds);

    [[nodiscard]] bool serviceStarted() const { return serviceStarted_; }
    [[nodiscard]] bool scanning() const { return scanning_; }
    [[nodiscard]] bool autoScan() const { return autoScan_; }
    [[nodiscard]] bool connected() const { return connected_; }
    [[nodiscard]] bool connectOver() const { return connectOver_; }
    [[nodiscard]] bool binding() const { return pendingBind_.has_value(); }
    // Absent before the device service has started.
    [[nodiscard]] std::optional<std::vector<std::string>> foundNames() const;
    [[nodiscard]] std::optional<std::vector<std::string>> foundAddresses() const;
    [[nodiscard]] std::string connectedAddress() const;
    // Kind and name of the remembered machine (None and "" when there is none).
    [[nodiscard]] SimMachineKind kind() const;
    [[nodiscard]] std::string deviceName() const;

private:
    struct PendingBind {
        std::string address;
        double elapsed = 0;
    };
    [[nodiscard]] const SimNearbyMachine* FindMachine(const std::string& address) const;
    void FinishBind();

    std::vector<SimNearbyMachine> nearby_;
    std::vector<std::size_t> found_;  // indexes into nearby_, in the order found
    std::optional<SimNearbyMachine> bound_;
    std::optional<PendingBind> pendingBind_;
    double scanElapsed_ = 0;
    double bindDelay_ = 1.0;
    bool bindSucceeds_ = true;
    bool serviceStarted_ = false;
    bool scanning_ = false;
    bool autoScan_ = false;
    bool connected_ = false;
    bool connectOver_ = false;
};

}  // namespace standins
