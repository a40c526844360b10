#pragma once
// Which host plug-in the process talks to. The process installs one at start, or none (then
// finding the player class fails and every caller takes its fallback); tests install their own.

#include <memory>

#include "engine/host/HostPlugin.h"

namespace engine {

class HostBridge {
public:
    // Installs the plug-in (nullptr: none) until the next engine reset. Handles obtained before keep
    // the plug-in they found.
    static void Install(std::shared_ptr<HostPlugin> plugin);
    static void Uninstall() { Install(nullptr); }
    [[nodiscard]] static const std::shared_ptr<HostPlugin>& installed();
};

}  // namespace engine
