/*
 * Copies the plug-in's scan results into the two global device lists, keeping names and addresses
 * at matching indexes. ReadPlugin takes one snapshot and evens out its lengths; CopyAll replaces
 * the global lists with it, while AppendNew adds only what is accepted and new.
 */
#include "app/kit/FoundDeviceList.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Log.h"

namespace {

struct PluginLists {
    std::vector<std::string> names;
    std::vector<std::string> addresses;
};

// What the plug-in's scan has seen; none when it reports no lists. Lists of unequal length are
// read as far as both go, so every entry has a name and an address.
std::optional<PluginLists> ReadPlugin() {
    engine::HostStringArray names = KelvoDeviceAndroid::GetBluetoothDeviceNameList();
    engine::HostStringArray addresses = KelvoDeviceAndroid::GetBluetoothDeviceAddressList();
    if (!names || !addresses)
        return std::nullopt;
    PluginLists lists{std::move(*names), std::move(*addresses)};
    if (lists.names.size() != lists.addresses.size()) {
        // Once per run: a scan asks every frame.
        static bool warned = false;
        // exchange returns the old value while setting the flag, so only the first mismatch is
        // logged.
        if (!std::exchange(warned, true))
            engine::Log::Warning("views", "the plug-in's name and address lists differ in length");
        const std::size_t both = std::min(lists.names.size(), lists.addresses.size());
        lists.names.resize(both);
        lists.addresses.resize(both);
    }
    return lists;
}

}  // namespace

void FoundDeviceList::Clear() {
    KelvoGlobal::deviceAddressList.clear();
    KelvoGlobal::deviceNameList.clear();
}

bool FoundDeviceList::CopyAll() {
    // Emptied before the read, so a plug-in without lists leaves no results from an earlier scan.
    Clear();
    std::optional<PluginLists> lists = ReadPlugin();
    if (!lists)
        return false;
    KelvoGlobal::deviceNameList = std::move(lists->names);
    KelvoGlobal::deviceAddressList = std::move(lists->addresses);
    return true;
}

int FoundDeviceList::AppendNew(const std::function<bool(const std::string& name)>& accepts,
                               const std::function<void(int count)>& added) {
    std::optional<PluginLists> lists = ReadPlugin();
    if (!lists)
        return 0;
    int appended = 0;
    auto& listed = KelvoGlobal::deviceAddressList;
    for (std::size_t i = 0; i < lists->addresses.size(); ++i) {
        const std::string& name = lists->names[i];
        const std::string& address = lists->addresses[i];
        // The search covers entries added earlier in this same loop, so an address the plug-in
        // reports twice is listed once. Only addresses are compared; two machines may share a
        // name.
        if (!accepts(name) || std::find(listed.begin(), listed.end(), address) != listed.end())
            continue;
        listed.push_back(address);
        KelvoGlobal::deviceNameList.push_back(name);
        ++appended;
        // Called after both lists have grown, so the callback finds the new machine at index count
        // - 1 in each.
        added(static_cast<int>(listed.size()));
    }
    return appended;
}
