/*
 * Decides by Bluetooth name prefix, and for a connected machine also by type code, whether a
 * machine fits the chosen kind. Lists filters what a scan found, while Serves judges a connected
 * machine and turns to ServesMore for the kind More.
 */
#include "app/views/HallNameFilter.h"

#include <initializer_list>

namespace {

bool BeginsWithAny(std::string_view name, std::initializer_list<std::string_view> prefixes) {
    // One match is enough. An empty prefix would match every name, so the base names must not be
    // empty.
    for (std::string_view prefix : prefixes)
        if (name.starts_with(prefix))
            return true;
    return false;
}

}  // namespace

bool HallNameFilter::Lists(AppGlobal::DeviceType kind, std::string_view name) {
    using Kind = AppGlobal::DeviceType;
    switch (kind) {
        case Kind::Rowing:
            return BeginsWithAny(name, {AppGlobal::RowingBaseName});
        case Kind::Bicycle:
            return BeginsWithAny(name, {AppGlobal::BicycleBaseName, AppGlobal::BicycleBaseName2});
        case Kind::SkiMachine:
            return BeginsWithAny(name, {AppGlobal::SkiMachineBaseName});
        case Kind::Treadmill:
            return BeginsWithAny(name, {AppGlobal::TreadmillBaseName});
        case Kind::More:
            return BeginsWithAny(
                name, {AppGlobal::RowingBaseName, AppGlobal::BicycleBaseName, AppGlobal::TreadmillBaseName});
        case Kind::None:
            break;
    }
    return false;
}

bool HallNameFilter::ServesMore(std::string_view name) {
    return BeginsWithAny(name, {AppGlobal::RowingBaseName, AppGlobal::BicycleBaseName,
                                AppGlobal::SkiMachineBaseName, AppGlobal::TreadmillBaseName});
}

bool HallNameFilter::Serves(AppGlobal::DeviceType kind, std::int32_t deviceType, std::string_view name) {
    // An equal type code settles it without looking at the name. A ski machine under More has a
    // different code, so its name decides.
    return static_cast<std::int32_t>(kind) == deviceType ||
           (kind == AppGlobal::DeviceType::More && ServesMore(name));
}
