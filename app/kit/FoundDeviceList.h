#pragma once
// The live state's two lists of found machines (KelvoGlobal.deviceAddressList and deviceNameList,
// index-parallel), filled from what the plug-in's current scan has seen. The hall keeps only the
// machines of the chosen kind and adds each once; the in-game connect panel lists everything the
// plug-in reports. Both fill the lists through here.

#include <functional>
#include <string>

class FoundDeviceList {
public:
    // Both lists emptied (a new scan).
    static void Clear();
    // Both lists replaced by the plug-in's two lists, entry by entry. False, with the lists left
    // empty, when the plug-in reports no lists. Lists of unequal length count as far as both go.
    static bool CopyAll();
    // Appends each entry of the plug-in's lists whose name `accepts` and whose address is not
    // listed yet, in the plug-in's order, calling `added` with the new length of the lists after
    // each. Returns how many were appended.
    static int AppendNew(const std::function<bool(const std::string& name)>& accepts,
                         const std::function<void(int count)>& added);

    FoundDeviceList() = delete;
};
