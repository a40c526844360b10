#include "standins/gameservers/common/ServerCommandLine.h"

#include <algorithm>
#include <charconv>

namespace gameservers {
namespace {

template <typename Number>
bool ParseWithin(const std::string& text, Number low, Number high, Number& out) {
    Number value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return false;
    out = value;
    return true;
}

const ServerOption* FindOption(const std::vector<ServerOption>& own, const std::string& name) {
    const auto found =
        std::find_if(own.begin(), own.end(), [&](const ServerOption& o) { return o.name == name; });
    return found == own.end() ? nullptr : &*found;
}

}  // namespace

bool ParseBounded(const std::string& text, int low, int high, int& out) {
    return ParseWithin(text, low, high, out);
}

bool ParseBounded(const std::string& text, float low, float high, float& out) {
    return ParseWithin(text, low, high, out);
}

std::optional<ServerCommandLine> ParseServerCommandLine(const std::vector<std::string>& args,
                                                        ServerCommandLine defaults, std::string& error,
                                                        const std::vector<ServerOption>& own) {
    ServerCommandLine command = std::move(defaults);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const std::string* value = i + 1 < args.size() ? &args[i + 1] : nullptr;
        if (arg == "--help" || arg == "-h") {
            command.help = true;
            continue;
        }
        bool ok = value != nullptr;
        if (arg == "--port") {
            ok = ok && ParseBounded(*value, 1, 65535, command.port);
            if (!ok)
                error = "--port needs a port number from 1 to 65535";
        } else if (arg == "--bots") {
            ok = ok && ParseBounded(*value, 0, command.maxBots, command.bots);
            if (!ok)
                error = "--bots needs a number from 0 to " + std::to_string(command.maxBots);
        } else if (arg == "--host") {
            ok = ok && !value->empty();
            if (ok)
                command.host = *value;
            else
                error = "--host needs an address";
        } else if (const ServerOption* option = FindOption(own, arg)) {
            ok = ok && option->read(*value);
            if (!ok)
                error = option->error;
        } else {
            error = "unknown option " + arg;
            ok = false;
        }
        if (!ok)
            return std::nullopt;
        ++i;
    }
    return command;
}

}  // namespace gameservers
