#pragma once
// The host side of the bridge: what a host plug-in implements. The process installs one at start
// (HostBridge::Install) or none; on a desktop there is usually none.

#include <span>
#include <string_view>

#include "engine/host/HostValue.h"

namespace engine {

class HostPlugin {
public:
    virtual ~HostPlugin() = default;

    // Runs the host activity's method of that name. Called on the main thread only. A method the
    // plug-in does not know, or arguments that do not fit it, answer a HostFailure.
    virtual HostAnswer Call(std::string_view method, std::span<const HostArg> args) = 0;
};

}  // namespace engine
