#pragma once
// Which machines the hall offers and accepts for a machine kind, by their Bluetooth names. A name
// matches a prefix when it begins with it; an empty name or one shorter than the prefix does not.
//
// The scan list of the kind More holds rowing machines, bicycles of the first line and treadmills;
// a machine that is already connected serves More also when it is a ski machine.

#include <cstdint>
#include <string_view>

#include "app/state/AppGlobal.h"

class HallNameFilter {
public:
    // The scan list of the chosen kind shows a machine of this name.
    [[nodiscard]] static bool Lists(AppGlobal::DeviceType kind, std::string_view name);
    // A connected machine of this name serves the kind More.
    [[nodiscard]] static bool ServesMore(std::string_view name);
    // A connected machine of this type code and name serves the chosen kind.
    [[nodiscard]] static bool Serves(AppGlobal::DeviceType kind, std::int32_t deviceType,
                                     std::string_view name);

    HallNameFilter() = delete;
};
