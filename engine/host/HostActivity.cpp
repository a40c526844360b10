/*
 * Forwards boxed calls to the plug-in and turns an unusable answer into one error line.
 */
#include "engine/host/HostActivity.h"

#include "engine/core/Log.h"

namespace engine {

// Needs a non-null plugin_, which HostPlayerClass::CurrentActivity checks before making a handle.
HostAnswer HostActivity::CallBoxed(std::string_view method, std::span<const HostArg> args) const {
    return plugin_->Call(method, args);
}

void HostActivity::ReportMismatch(std::string_view method, const HostAnswer& answer,
                                  std::string_view expected) {
    std::string line = "host call ";
    line += method;
    // A failure carries its own text; another kind reads like "answered text, expected int32".
    if (const auto* failure = std::get_if<HostFailure>(&answer)) {
        line += " failed: ";
        line += failure->text;
    } else {
        line += " answered ";
        line += HostKindName(answer);
        line += ", expected ";
        line += expected;
    }
    Log::Error("host", line);
}

}  // namespace engine
