#pragma once
// The engine's player class on the host side, through which the current host activity is reached.
// Both steps fail, with a reason, when the process has no host plug-in.

#include "engine/host/HostActivity.h"
#include "engine/host/HostLookup.h"

namespace engine {

class HostPlayerClass {
public:
    [[nodiscard]] static HostLookup<HostPlayerClass> Find();

    // The host activity of the plug-in installed now.
    [[nodiscard]] HostLookup<HostActivity> CurrentActivity() const;

private:
    HostPlayerClass() = default;
};

}  // namespace engine
