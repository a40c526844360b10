/*
 * Names variant alternatives by their index, for log lines.
 */
#include "engine/host/HostValue.h"

#include <array>

namespace engine {

std::string_view HostArgKindName(std::size_t index) {
    // The names must follow the order of HostArg's alternatives, which differs from HostAnswer's:
    // index 2 is bool here but int16 there.
    static constexpr std::array<std::string_view, std::variant_size_v<HostArg>> kNames = {
        "int16", "int32", "bool", "float", "text"};
    // The index comes from the caller, so 5 or more gives "unknown".
    return index < kNames.size() ? kNames[index] : "unknown";
}

std::string_view HostKindName(const HostArg& arg) {
    return HostArgKindName(arg.index());
}

std::string_view HostKindName(const HostAnswer& answer) {
    static constexpr std::array<std::string_view, std::variant_size_v<HostAnswer>> kNames = {
        "none", "bool", "int16", "int32", "float", "text", "text array", "failure"};
    return kNames[answer.index()];
}

}  // namespace engine
