/*
 * Models a device service as flags and two timers that move only in Advance. Scan and Bind merely
 * start work, and do nothing until the service has started; Advance then fills the found list or
 * ends the bind through FinishBind. The link and the remembered machine are separate state, so
 * kind and deviceName still answer after the link has gone.
 */
#include "standins/plugin/SimDeviceLink.h"

#include <algorithm>
#include <utility>

namespace standins {

SimDeviceLink::SimDeviceLink() : nearby_(DefaultMachines()) {}

std::vector<SimNearbyMachine> SimDeviceLink::DefaultMachines() {
    return {
        {"KelvoYN_HC0001", "C4:7F:51:00:00:01", SimMachineKind::Rowing, 0.5},
        {"KelvoYN_PT0002", "C4:7F:51:00:00:02", SimMachineKind::Bicycle, 1.0},
        {"KelvoYN_WT0003", "C4:7F:51:00:00:03", SimMachineKind::Bicycle, 1.5},
        {"KelvoYN_HX0004", "C4:7F:51:00:00:04", SimMachineKind::SkiMachine, 2.0},
        {"KelvoranYN_JSH0005", "C4:7F:51:00:00:05", SimMachineKind::Treadmill, 2.5},
    };
}

void SimDeviceLink::SetNearbyMachines(std::vector<SimNearbyMachine> machines) {
    nearby_ = std::move(machines);
    // found_ holds indexes into nearby_; kept across a replacement they could point past the end
    // or at a different machine.
    found_.clear();
}

void SimDeviceLink::StopService() {
    serviceStarted_ = false;
    scanning_ = false;
    connected_ = false;
    pendingBind_.reset();
}

void SimDeviceLink::Scan(bool start) {
    if (!serviceStarted_)
        return;
    if (start) {
        scanning_ = true;
        scanElapsed_ = 0;
        found_.clear();
    } else {
        scanning_ = false;
    }
}

void SimDeviceLink::Bind(const std::string& address) {
    if (!serviceStarted_)
        return;
    connected_ = false;
    connectOver_ = false;
    pendingBind_ = PendingBind{address, 0};
}

void SimDeviceLink::LoseLink() {
    // Only a link that was up sets the flag; without one it keeps its earlier value.
    if (connected_)
        connectOver_ = true;
    connected_ = false;
}

void SimDeviceLink::ClearBinding() {
    connected_ = false;
    bound_.reset();
}

void SimDeviceLink::Advance(double seconds) {
    if (scanning_) {
        scanElapsed_ += seconds;
        for (std::size_t i = 0; i < nearby_.size(); ++i) {
            // The elapsed time stays past a machine's threshold on later steps, so this check
            // keeps each one listed once. With the default machines, 1.2 s into a scan the first
            // two (0.5 and 1.0) are listed.
            const bool listed = std::find(found_.begin(), found_.end(), i) != found_.end();
            if (!listed && scanElapsed_ >= nearby_[i].foundAfter)
                found_.push_back(i);
        }
    }
    if (pendingBind_) {
        pendingBind_->elapsed += seconds;
        if (pendingBind_->elapsed >= bindDelay_)
            FinishBind();
    }
}

void SimDeviceLink::FinishBind() {
    const SimNearbyMachine* machine = FindMachine(pendingBind_->address);
    // The lookup has to come before the reset, which destroys the address.
    pendingBind_.reset();
    if (machine && bindSucceeds_) {
        // A copy, so the binding outlives a later change of nearby_. A failed attempt leaves the
        // previous one in place.
        bound_ = *machine;
        connected_ = true;
    } else {
        connectOver_ = true;
    }
}

const SimNearbyMachine* SimDeviceLink::FindMachine(const std::string& address) const {
    for (const SimNearbyMachine& machine : nearby_)
        if (machine.address == address)
            return &machine;
    return nullptr;
}

std::optional<std::vector<std::string>> SimDeviceLink::foundNames() const {
    if (!serviceStarted_)
        return std::nullopt;
    std::vector<std::string> names;
    for (std::size_t i : found_) names.push_back(nearby_[i].name);
    return names;
}

std::optional<std::vector<std::string>> SimDeviceLink::foundAddresses() const {
    if (!serviceStarted_)
        return std::nullopt;
    std::vector<std::string> addresses;
    for (std::size_t i : found_) addresses.push_back(nearby_[i].address);
    return addresses;
}

std::string SimDeviceLink::connectedAddress() const {
    return connected_ && bound_ ? bound_->address : "";
}

SimMachineKind SimDeviceLink::kind() const {
    return bound_ ? bound_->kind : SimMachineKind::None;
}

std::string SimDeviceLink::deviceName() const {
    return bound_ ? bound_->name : "";
}

}  // namespace standins
