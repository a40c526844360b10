#include "standins/gameservers/scenic/ScenicCommandLine.h"

#include <charconv>

namespace scenicserver {
namespace {

bool ParseNumber(const std::string& text, int low, int high, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= low && out <= high;
}

}  // namespace

const char* ScenicUsage() {
    return "usage: pelmar-scenic [--host ADDRESS] [--port P] [--bots N]\n"
           "  --host ADDRESS   listen on this address only (default 127.0.0.1)\n"
           "  --port P         listen on port P (default 25024)\n"
           "  --bots N         add N simulated riders (0 to 20) that ride the mountain road at set\n"
           "                   paces, now and then say a chat line and like back\n"
           "The server trusts the user id and name that every client claims when it connects.\n";
}

std::optional<ScenicCommandLine> ParseScenicCommandLine(const std::vector<std::string>& args,
                                                        std::string& error) {
    ScenicCommandLine command;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const std::string* value = i + 1 < args.size() ? &args[i + 1] : nullptr;
        if (arg == "--help" || arg == "-h") {
            command.help = true;
            continue;
        }
        bool ok = value != nullptr;
        if (arg == "--port") {
            ok = ok && ParseNumber(*value, 1, 65535, command.options.port);
            if (!ok)
                error = "--port needs a port number from 1 to 65535";
        } else if (arg == "--bots") {
            ok = ok && ParseNumber(*value, 0, ScenicRides::kMaxBots, command.options.simulatedRiders);
            if (!ok)
                error = "--bots needs a number from 0 to 20";
        } else if (arg == "--host") {
            ok = ok && !value->empty();
            if (ok)
                command.options.host = *value;
            else
                error = "--host needs an address";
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

}  // namespace scenicserver
