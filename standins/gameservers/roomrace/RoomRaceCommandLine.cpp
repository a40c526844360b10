#include "standins/gameservers/roomrace/RoomRaceCommandLine.h"

#include <charconv>

#include "standins/gameservers/roomrace/RoomRaceRooms.h"

namespace roomraceserver {
namespace {

bool ParseNumber(const std::string& text, int low, int high, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= low && out <= high;
}

}  // namespace

const char* RoomRaceUsage() {
    return "usage: pelmar-roomrace [--host ADDRESS] [--port P] [--bots N]\n"
           "  --host ADDRESS   listen on this address only (default 127.0.0.1)\n"
           "  --port P         listen on port P (default 25005)\n"
           "  --bots N         add N simulated rowers (0 to 5) to every room that is made; they row\n"
           "                   at set paces once the race starts\n"
           "The server trusts the user id and name that every client claims when it connects.\n";
}

std::optional<RoomRaceCommandLine> ParseRoomRaceCommandLine(const std::vector<std::string>& args,
                                                            std::string& error) {
    RoomRaceCommandLine command;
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
            ok = ok && ParseNumber(*value, 0, RoomRaceRooms::kMaxSeats - 1, command.options.simulatedRowers);
            if (!ok)
                error = "--bots needs a number from 0 to 5";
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

}  // namespace roomraceserver
