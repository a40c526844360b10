/*
 * Gives out a host activity only while HostBridge has a plug-in installed.
 */
#include "engine/host/HostPlayerClass.h"

#include "engine/host/HostBridge.h"

namespace engine {

HostLookup<HostPlayerClass> HostPlayerClass::Find() {
    if (!HostBridge::installed())
        return HostLookup<HostPlayerClass>::Failed("no host player class: no host plug-in");
    return HostLookup<HostPlayerClass>::Found(HostPlayerClass());
}

HostLookup<HostActivity> HostPlayerClass::CurrentActivity() const {
    const auto& plugin = HostBridge::installed();
    // Checked again because the plug-in may have been removed since Find succeeded.
    if (!plugin)
        return HostLookup<HostActivity>::Failed("no current host activity: the host plug-in is gone");
    // The activity shares ownership, so its plug-in outlives a later uninstall.
    return HostLookup<HostActivity>::Found(HostActivity(plugin));
}

}  // namespace engine
