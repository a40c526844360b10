/*
 * Turns an argument list into a server's settings, starting from the caller's defaults. Options
 * are read left to right, so a repeated one keeps its last value. The first bad option ends the
 * parse with a message, and the partly filled copy is dropped.
 */
#include "standins/gameservers/common/ServerCommandLine.h"

#include <algorithm>
#include <charconv>

namespace gameservers {
namespace {

// from_chars stops at the first character outside the number, so the end check is what refuses
// "80x". An out-of-range number is already in `out` when the bounds are checked, so `out` counts
// only on true.
bool ParseNumber(const std::string& text, int low, int high, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= low && out <= high;
}

}  // namespace

std::optional<ServerCommandLine> ParseServerCommandLine(const std::vector<std::string>& args,
                                                        ServerCommandLine defaults, std::string& error) {
    ServerCommandLine command = std::move(defaults);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const std::string* value = i + 1 < args.size() ? &args[i + 1] : nullptr;
        if (arg == "--help" || arg == "-h") {
            command.help = true;
            continue;
        }
        // A last argument such as "--port" has no value and starts out not ok; the `ok &&` below
        // then keeps the null `value` from being dereferenced.
        bool ok = value != nullptr;
        if (arg == "--port") {
            ok = ok && ParseNumber(*value, 1, 65535, command.port);
            if (!ok)
                error = "--port needs a port number from 1 to 65535";
        } else if (arg == "--bots") {
            ok = ok && ParseNumber(*value, 0, command.maxBots, command.bots);
            if (!ok)
                error = "--bots needs a number from 0 to " + std::to_string(command.maxBots);
        } else if (arg == "--host") {
            ok = ok && !value->empty();
            if (ok)
                command.host = *value;
            else
                error = "--host needs an address";
        } else if (const auto own = std::find_if(command.numbers.begin(), command.numbers.end(),
                                                 [&arg](const NumberOption& o) { return o.name == arg; });
                   own != command.numbers.end()) {
            ok = ok && ParseNumber(*value, own->low, own->high, own->value);
            if (!ok)
                error = arg + " needs a number from " + std::to_string(own->low) + " to " +
                        std::to_string(own->high);
        } else {
            error = "unknown option " + arg;
            ok = false;
        }
        if (!ok)
            return std::nullopt;
        // Skips the value: for {"--port", "8080", "--help"}, i becomes 1 here and 2 in the loop
        // header.
        ++i;
    }
    return command;
}

}  // namespace gameservers
