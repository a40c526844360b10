#include "standins/gameservers/cycling/CyclingCommandLine.h"

#include <charconv>

namespace cyclingserver {
namespace {

constexpr int kMaxStandingRooms = 100;

bool ParseNumber(const std::string& text, int low, int high, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= low && out <= high;
}

}  // namespace

const char* CyclingUsage() {
    return "usage: pelmar-cyclingroom [--host ADDRESS] [--port P] [--bots N] [--rooms M]\n"
           "  --host ADDRESS   listen on this address only (default 127.0.0.1)\n"
           "  --port P         listen on port P (default 25023)\n"
           "  --bots N         N simulated riders (0 to 7) join every room a person makes\n"
           "  --rooms M        keep M rooms of simulated hosts on the list (0 to 100): the first full,\n"
           "                   the next two racing; a simulated host starts its room 10 s after a\n"
           "                   person joined it\n"
           "The server trusts the user id and name that every client claims when it connects.\n";
}

std::optional<CyclingCommandLine> ParseCyclingCommandLine(const std::vector<std::string>& args,
                                                          std::string& error) {
    CyclingCommandLine command;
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
            ok = ok && ParseNumber(*value, 0, CyclingRooms::kMaxSeats - 1, command.options.simulation.bots);
            if (!ok)
                error = "--bots needs a number from 0 to 7";
        } else if (arg == "--rooms") {
            ok = ok && ParseNumber(*value, 0, kMaxStandingRooms, command.options.simulation.rooms);
            if (!ok)
                error = "--rooms needs a number from 0 to 100";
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

}  // namespace cyclingserver
