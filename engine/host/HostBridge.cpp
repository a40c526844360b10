#include "engine/host/HostBridge.h"

#include <utility>

#include "engine/core/Loop.h"

namespace engine {

namespace {
std::shared_ptr<HostPlugin>& Installed() {
    static std::shared_ptr<HostPlugin> plugin;
    return plugin;
}
}  // namespace

void HostBridge::Install(std::shared_ptr<HostPlugin> plugin) {
    // An engine reset (between tests) leaves the process without a host again.
    static const bool resetHooked = [] {
        Loop::AddResetHook([] { Installed().reset(); });
        return true;
    }();
    (void)resetHooked;
    Installed() = std::move(plugin);
}

const std::shared_ptr<HostPlugin>& HostBridge::installed() {
    return Installed();
}

}  // namespace engine
