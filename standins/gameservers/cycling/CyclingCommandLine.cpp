/*
 * Turns the server's arguments into its options and holds the usage text. The two options special
 * to cycling go as a table of name, parser and complaint to the shared reader, together with the
 * command to fill and the limit for the bots. Their parsers write through a reference into the
 * command being built, so a bad argument yields no command at all instead of a half-filled one.
 */
#include "standins/gameservers/cycling/CyclingCommandLine.h"

#include "standins/gameservers/common/ServerCommandLine.h"

namespace cyclingserver {
namespace {

// The usage text repeats these limits as plain digits, so a change here has to be made there too.
constexpr int kMaxStandingRooms = 100;
constexpr int kMaxBotSpeedKmh = 60;

}  // namespace

const char* CyclingUsage() {
    return "usage: pelmar-cyclingroom [--host ADDRESS] [--port P] [--bots N] [--bot-speed KMH] [--rooms M]\n"
           "  --host ADDRESS   listen on this address only (default 127.0.0.1)\n"
           "  --port P         listen on port P (default 25023)\n"
           "  --bots N         N simulated riders (0 to 7) join every room a person makes; they race\n"
           "                   along the course and leave 10 s after the race\n"
           "  --bot-speed KMH  the simulated riders' pace in km/h (1 to 60, default 20), each a little\n"
           "                   apart from it\n"
           "  --rooms M        keep M rooms of simulated hosts on the list (0 to 100): the first full,\n"
           "                   the next two racing; a simulated host starts its room 10 s after a\n"
           "                   person joined it\n"
           "The server trusts the user id and name that every client claims when it connects.\n";
}

std::optional<CyclingCommandLine> ParseCyclingCommandLine(const std::vector<std::string>& args,
                                                          std::string& error) {
    CyclingCommandLine command;
    Simulation& simulation = command.options.simulation;
    const std::vector<gameservers::ServerOption> own = {
        {"--bot-speed",
         [&simulation](const std::string& value) {
             // Parsed into a local first: the float pace changes only once the whole number has
             // passed the range check.
             int kmh = 0;
             if (!gameservers::ParseBounded(value, 1, kMaxBotSpeedKmh, kmh))
                 return false;
             simulation.botSpeedKmh = static_cast<float>(kmh);
             return true;
         },
         "--bot-speed needs a number from 1 to " + std::to_string(kMaxBotSpeedKmh)},
        {"--rooms",
         [&simulation](const std::string& value) {
             return gameservers::ParseBounded(value, 0, kMaxStandingRooms, simulation.rooms);
         },
         "--rooms needs a number from 0 to " + std::to_string(kMaxStandingRooms)},
    };
    // One seat fewer than a room holds, because the person who makes the room takes the first.
    if (!gameservers::ReadServerCommandLine(args, command, simulation.bots, CyclingRooms::kMaxSeats - 1,
                                            error, own))
        return std::nullopt;
    return command;
}

}  // namespace cyclingserver
